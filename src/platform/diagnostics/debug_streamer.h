#pragma once

#include <deque>

#include "engine/prelude.h"

// Shows the latest messages over the game, the newest at the bottom. Any code may write `message`.
class DebugStreamer final : public Component {
 public:
  enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };

  const ClassTable& Class() const override;

  static inline PerRun<std::string> message;

  // Ends each line with the next step of a spinner.
  bool showLineMovement = false;
  TextAnchor anchorAt = TextAnchor::LowerLeft;
  int numberOfLines = 5;
  // From the edges of the screen.
  int pixelOffset = 5;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Place();
  void TakeMessage();

  Ref<Object> guiObj;
  Ref<Label> guiTxt;
  std::string _message;
  // Oldest first.
  std::deque<std::string> messageHistory;
  size_t patternIndex = 0;
};
