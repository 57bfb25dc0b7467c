#pragma once

#include "engine/prelude.h"

class ProgressBar;

// The loading screen. It chooses the language, loads the quests and waits for the player's consent; then it
// loads the game behind a progress bar and a tip.
class LoadingHandler final : public Component {
 public:
  const ClassTable& Class() const override;

  Ref<ProgressBar> progress;
  Ref<Label> textTip;
  Ref<Label> textLoading;

 private:
  void Awake() override;
  void Start() override;
  Routine CoLoad();
  Routine CoFollowNavigator();
};
