/*
 * Scales the sprite on its object until it covers the camera's view undistorted, in Start and on
 * each resize, and swaps its picture by scene name on request.
 */
#include "ui/layout/custom_stretcher.h"

#include "core/data/data_container.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

using engine::Screen;

const ClassTable& CustomStretcher::Class() const {
  static const ClassTable table = Describe<CustomStretcher>("CustomStretcher", Component::Class());
  return table;
}

void CustomStretcher::Start() {
  StretchScale();
  Screen::OnResize.Add(*this, &CustomStretcher::StretchScale);
}

// The window is always landscape, so there is no turn of the device to wait for.
void CustomStretcher::StretchScale() {
  Camera* camera = cam ? cam.Get() : Camera::Main();
  Sprite* picture = GetObject().Get<Sprite>();
  if (!camera || !picture || picture->NaturalSize().y <= 0) return;

  // A window narrower than 16:9 shows more above and below.
  camera->SetOrthographicSize(Screen::ViewSize().y / 2);
  // Read only after the size above is set, since the picture is measured against the new view.
  // Taking the larger width covers both directions: a 16 by 9 view and a 2:1 picture give max(16,
  // 18) = 18, so 18 by 9.
  const Vec2 view = camera->ViewSize();
  const float proportion = picture->NaturalSize().x / picture->NaturalSize().y;
  const float width = std::max(view.x, view.y * proportion);
  picture->SetSize(Vec2(1));
  GetTransform().SetLocalScale({width, width / proportion, 1});
}

void CustomStretcher::ChangeBG(std::string_view sceneName) {
  Sprite* picture = GetObject().Get<Sprite>();
  if (!picture) return;
  if (sceneName != "play" || playTexture.empty()) return picture->SetSprite(mainTexture);

  const int reached = DataContainer::Data().gameData.record().currentPackageIndex + 1;
  // The list is not empty here, so the upper bound is at least 1, as std::clamp needs. A package
  // index of 2 with five pictures leaves 3 choices.
  const int choices = std::clamp(reached, 1, static_cast<int>(playTexture.size()));
  picture->SetSprite(playTexture[Random::Shared().Below(choices)]);
}
