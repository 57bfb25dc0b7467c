#pragma once

#include "engine/prelude.h"
#include "services/advertising/advertising.h"
#include "services/face.h"

// A house ad over the whole window. It can be closed at any time; a rewarded one pays only when its clip
// has run to the end.
class AdFace final : public Face {
 public:
  using Reporter = std::function<void(Ad::Report)>;

  static constexpr const char* kTemplate = "HouseAd";
  static constexpr float kClipSeconds = 5;

  const ClassTable& Class() const override;

  // Any number picks one of the creatives.
  void Play(int creative, bool isRewarded, Reporter reporter);

  // Set by the builder; the objects start hidden.
  std::vector<Ref<Object>> creatives;
  Ref<Object> clipRunning;
  Ref<Object> clipEnded;
  Ref<Object> clickAnswer;
  Ref<Label> secondsLeft;
  // Gets the share of the clip that has run.
  std::function<void(float)> showProgress;

 private:
  void OnClickAd();
  void OnClosed() override;
  Routine CoClip();

  Reporter report;
};
