#pragma once

#include "engine/prelude.h"

// Keeps an object that was laid out for a 3:2 view at its distance from the sides of another view, and can
// scale it with them. It acts once, when it wakes; EdgeAnchor is the one for the game's 16:9 screens.
class GUIAnchor2 final : public Component {
 public:
  struct Anchor {
    bool left = false, right = false, top = false, bottom = false;
  };
  // Proportions at or beyond these are left alone.
  struct Range {
    float min = 0, max = 2;
  };
  enum class eScaleType { NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON };

  const ClassTable& Class() const override;

  static bool IsPortrate();
  void RecalcLayout();
  void RecalcLayoutNormal(float cameraAspect);
  // For a view that is narrower than the design.
  void RecalcLayoutOrthgraphic(float cameraAspect);

  Ref<Camera> viewCamera;
  Range range;
  Anchor anchor;
  eScaleType scale = eScaleType::NONE;
  // 1 corrects in full.
  float rate = 1;

 private:
  void Awake() override;
  void Follow(int axis, bool low, bool high, float growth, float edgeShift);
  void Rescale(int axis, eScaleType all, eScaleType one, float growth);

  Vec3 position{0};
  Vec3 localScale{1};
  float aspect = 1.5f;
};

std::string ToText(const GUIAnchor2::Range& range);
