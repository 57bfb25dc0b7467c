/*
 * Puts the "wobba" picture into a scene and fades it out while a popup is open, then back in.
 */
#include "core/navigation/scene.h"
#include "scenes/kit/kit.h"

namespace kit {
namespace {

constexpr float kFadeSeconds = 0.2f;

class FadeUnderPopups final : public Component {
 public:
  explicit FadeUnderPopups(Renderer& picture) : picture(picture) {}

 private:
  void Update() override {
    const float step = Clock::DeltaTime() / kFadeSeconds;
    // Goes on from the current alpha, so a fade reversed midway does not jump; a full one takes
    // 0.2 seconds at any frame rate.
    const float alpha = picture->GetColor().a + (Scene::IsPopupOpen() ? -step : step);
    picture->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
  }

  Ref<Renderer> picture;
};

}  // namespace

Node SceneMascot(const Node& parent, std::string_view pose, Vec2 at) {
  const Node wobba = parent.Image("wobba", pose, at);
  wobba.Add<FadeUnderPopups>(wobba.Get<Sprite>());
  return wobba;
}

}  // namespace kit
