#pragma once

#include "engine/prelude.h"

// What the screen does during a change of scene. A kind supplies the two effects; the halves wrap them in the
// navigator's messages.
class Transition {
 public:
  virtual ~Transition() = default;

  virtual std::string Name() const = 0;
  // Uncovers the new scene.
  virtual Routine CoTransitionIn(float duration) = 0;
  // Covers the old one.
  virtual Routine CoTransitionOut(float duration) = 0;

  // Both act on the navigator's current scene.
  Routine TranslateOut(float duration);
  Routine TranslateIn(float duration, Value param);

 protected:
  // Whether the halves lock the navigator.
  bool needLock = true;
};

using TransitionTable = std::map<std::string, std::unique_ptr<Transition>, std::less<>>;

// One of each kind, by name.
TransitionTable MakeTransitions();
