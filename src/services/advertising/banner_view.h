#pragma once

#include "engine/input/pointer.h"
#include "engine/prelude.h"

// A house banner along an edge of the window, on the root of its template. It lies over the game, but takes
// only the taps on itself.
class BannerView final : public Component, public engine::PointerHandler {
 public:
  static constexpr const char* kTemplate = "HouseBanner";
  // Just behind the faces.
  static constexpr float kDepth = 990;
  // The full-screen ad that a tap leads to.
  static constexpr int kCreative = 0;

  const ClassTable& Class() const override;

  void Show(bool onBottom, int heightInPixels, Action clickAction);

  // Set by the builder: the picture and its size, which is scaled to the banner's height.
  Ref<Transform> content;
  Vec2 size{1};

 private:
  void OnPointerClick(const engine::PointerEvent&) override { onClick(); }
  void Place(bool onBottom, int heightInPixels);

  Action onClick;
};
