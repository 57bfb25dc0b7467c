/*
 * Fits objects to the screen in two ways. Stretcher picks its path by what is on the object: a
 * sliced sprite gets new dimensions from the camera's visible resolution, while another renderer
 * is measured and scaled to the camera's extents. SafeAreaControl instead shifts its object once
 * by the device's inset. Stretcher needs its cam to be set before Start, as both paths read it.
 */
#include "ui/layout/stretcher.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/orientation/device_screen.h"
#include "ui/layout/sprite_camera.h"
#include "ui/sprites/sliced_sprite.h"

const ClassTable& Stretcher::Class() const {
  static const ClassTable table = Describe<Stretcher>("Stretcher", Component::Class());
  return table;
}

void Stretcher::Start() {
  Stretch();
  engine::Screen::OnResize.Add(*this, &Stretcher::Stretch);
}

void Stretcher::Stretch() {
  SlicedSprite* sliced = GetDimensionObject();
  sliced ? StretchDimensions(*sliced) : StretchScale();
}

SlicedSprite* Stretcher::GetDimensionObject() const { return GetObject().Get<SlicedSprite>(); }

void Stretcher::StretchScale() {
  const Renderer* renderer = GetObject().Get<Renderer>();
  if (!renderer) return;
  Sprite* sprite = GetObject().Get<Sprite>();
  // Both scales go back to 1 before measuring, otherwise the bounds would include the last stretch
  // and the new factor would be wrong after a resize.
  GetTransform().SetLocalScale(1);
  if (sprite) sprite->scale = Vec2(1);
  const Vec2 size = renderer->Bounds().Size();
  if (size.x <= 0 || size.y <= 0) return;

  // Each axis gets its own factor, so proportions may change: a 4 by 3 renderer in a 16 by 9 view
  // is scaled by 4 and 3.
  const Vec2 factor = cam->ScreenExtents().Size() / size;
  if (sprite) {
    sprite->scale = factor;
  } else {
    GetTransform().SetLocalScale({factor, 1});
  }
}

void Stretcher::StretchDimensions(SlicedSprite& obj) {
  const std::optional<Vec2> visible = cam->VisibleResolution();
  if (!visible) return;
  Vec2 size = obj.Dimensions();
  if (side == STRETCH_SIDE::BOTH) {
    size = *visible;
  } else if (side == STRETCH_SIDE::HORIZONTAL) {
    // With rateMaintain the height grows along with the width: 480 by 100 in a view 960 wide
    // becomes 960 by 200. The test of the width keeps an empty sprite from dividing by zero.
    size = {visible->x, rateMaintain && size.x > 0 ? size.y * visible->x / size.x : size.y};
  } else if (rateMaintain || cam->autoScaleMode == SpriteCamera::AutoScaleMode::FitHeight) {
    size.y = visible->y;
  }
  obj.SetDimensions(size);
}

const ClassTable& SafeAreaControl::Class() const {
  static const ClassTable table = Describe<SafeAreaControl>("SafeAreaControl", Component::Class());
  return table;
}

void SafeAreaControl::Start() {
  // In the order of AlignOption. The right inset is taken to mirror the left one.
  constexpr std::array<Vec2, 5> kInwards{{{1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}}};
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 pixels = DeviceScreen::Shared().safeAreaInset * kInwards.at(static_cast<size_t>(uiAlign));
  // The view is twice the orthographic size high, so a size of 5 on 1000 pixels gives 0.01 units
  // per pixel, and an inset of 50 pixels moves the object by 0.5.
  const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::Screen::Size().y;
  GetTransform().SetLocalXY(Vec2(GetTransform().LocalPosition()) + pixels * unitsPerPixel);
}
