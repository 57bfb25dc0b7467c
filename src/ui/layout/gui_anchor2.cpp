/*
 * Compares the screen's proportion with 3:2, or 2:3 in portrait, and moves or scales the object by
 * the difference. Awake has to record the place and the local scale before the layout runs,
 * because the corrections start from them. RecalcLayout finds a camera, drops proportions outside
 * the range, and runs a horizontal pass, then a vertical one that acts only on narrower views.
 * Both passes share Follow and Rescale.
 */
#include "ui/layout/gui_anchor2.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/orientation/device_screen.h"

std::string ToText(const GUIAnchor2::Range& range) {
  return fmt::format("min({0}), max({1})", text::ToText(range.min), text::ToText(range.max));
}

const ClassTable& GUIAnchor2::Class() const {
  static const ClassTable table =
      Describe<GUIAnchor2>("GUIAnchor2", Component::Class()).Property("range", &GUIAnchor2::range);
  return table;
}

bool GUIAnchor2::IsPortrate() { return DeviceScreen::Shared().IsPortrait(); }

void GUIAnchor2::Awake() {
  position = GetTransform().Position();
  localScale = GetTransform().LocalScale();
  RecalcLayout();
}

void GUIAnchor2::RecalcLayout() {
  if (!viewCamera) {
    if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) Log::Warning("Invalid Camera !!!");
    viewCamera = Camera::Main();
  }
  if (!viewCamera) return;

  aspect = IsPortrate() ? 0.6666667f : 1.5f;
  float cameraAspect = engine::Screen::Aspect();
  // Turns the screen's proportion over when it and the chosen design disagree on portrait or
  // landscape, so 0.75 against 1.5 is compared as 1.33.
  if ((cameraAspect < 1 && aspect > 1) || (cameraAspect > 1 && aspect < 1)) cameraAspect = 1 / cameraAspect;
  if (cameraAspect == aspect || cameraAspect <= range.min || cameraAspect >= range.max) return;
  RecalcLayoutNormal(cameraAspect);
  RecalcLayoutOrthgraphic(cameraAspect);
}

void GUIAnchor2::RecalcLayoutNormal(float cameraAspect) {
  // At a fixed height, half the width is the proportion times half the height. 16:9 against 3:2
  // therefore moves the sides by 1.778 - 1.5 = 0.278 half-heights.
  Follow(0, anchor.left, anchor.right, cameraAspect / aspect, cameraAspect - aspect);
  Rescale(0, eScaleType::ALL, eScaleType::HORIZON, cameraAspect / aspect);
}

void GUIAnchor2::RecalcLayoutOrthgraphic(float cameraAspect) {
  if (cameraAspect >= aspect) return;
  // A narrower view counts as showing more height for the same width: 1.25 against 1.5 gives a
  // growth of 1.2 and a shift of 0.2 half-heights.
  Follow(1, anchor.bottom, anchor.top, aspect / cameraAspect, aspect / cameraAspect - 1);
  Rescale(1, eScaleType::ORTH_ALL, eScaleType::ORTH_HORIZON, aspect / cameraAspect);
}

// `edgeShift` is how far the view's edges have moved out, in halves of its height.
void GUIAnchor2::Follow(int axis, bool low, bool high, float growth, float edgeShift) {
  if (!low && !high) return;
  Vec3 place = position;
  if (low && high) {
    const float middle = viewCamera->GetTransform().Position()[axis];
    // Held by both sides, the object keeps its relative distance from the camera's middle: 2 units
    // away with a growth of 1.2 becomes 2.4 at a rate of 1.
    place[axis] = rate * (place[axis] - middle) * growth + middle;
  } else {
    place[axis] += (high ? rate : -rate) * viewCamera->OrthographicSize() * edgeShift;
  }
  GetTransform().SetPosition(place);
}

void GUIAnchor2::Rescale(int axis, eScaleType all, eScaleType one, float growth) {
  if (scale == all) GetTransform().SetLocalScale(GetTransform().LocalScale() * rate * growth);
  if (scale != one) return;
  Vec3 stretched = localScale;
  stretched[axis] *= rate * growth;
  GetTransform().SetLocalScale(stretched);
}
