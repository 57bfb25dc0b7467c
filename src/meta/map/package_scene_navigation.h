#pragma once

#include "engine/prelude.h"

// The banner that names the selected package while its card is scrolled out of sight, on the side where the
// card has gone.
class PackageSceneNavigation : public Component {
 public:
  enum class STATE { NONE, TOP, BOTTOM };

  // Where the banner belongs when the selected card is at that height in the world.
  static STATE StateFor(float cardY);

  const ClassTable& Class() const override;
  // Also hides the banner.
  void SetInfo(int index);
  void SetMask(STATE state);
  void UpdatePosition(Vec3 position) { parent->GetTransform().SetPosition(position); }

  Ref<Label> packageName;
  // They hide the cards that pass behind the banner at the top, and at the bottom.
  std::array<Ref<Object>, 2> masks;
  // The banner.
  Ref<Object> parent;
};
