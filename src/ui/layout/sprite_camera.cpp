/*
 * Turns a resolution in art pixels into the orthographic size of the camera on its object, in
 * Awake and on each resize, and tells other layouts what is in view.
 */
#include "ui/layout/sprite_camera.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

using engine::Screen;

const ClassTable& SpriteCamera::Class() const {
  static const ClassTable table = Describe<SpriteCamera>("SpriteCamera", Component::Class())
                                      .Property("nativeResolution", &SpriteCamera::nativeResolution);
  return table;
}

void SpriteCamera::Awake() {
  UpdateCameraMatrix();
  Screen::OnResize.Add(*this, &SpriteCamera::UpdateCameraMatrix);
}

std::optional<Vec2> SpriteCamera::VisibleResolution() {
  const Vec2 native = SettingsRoot().nativeResolution, target = Screen::Size();
  // One side keeps its native length and the other follows the screen's proportion. For 960 by 640
  // on a 1920 by 1080 screen, fitting the width shows 960 by 540, and fitting the height about
  // 1138 by 640.
  if (autoScaleMode == AutoScaleMode::FitWidth) return Vec2(native.x, native.x / target.x * target.y);
  if (autoScaleMode == AutoScaleMode::FitHeight) return Vec2(native.y / target.y * target.x, native.y);
  return std::nullopt;
}

Rect SpriteCamera::ScreenExtents() const { return GetObject().GetOrAdd<Camera>().Extents(); }

void SpriteCamera::UpdateCameraMatrix() {
  if (const std::optional<Vec2> visible = VisibleResolution()) {
    // The orthographic size is half the view's height in units, hence the division by 2 after the
    // pixels are converted. In mode None the camera keeps the size it has.
    GetObject().GetOrAdd<Camera>().SetOrthographicSize(visible->y / Screen::kArtPixelsPerUnit / 2);
  }
}
