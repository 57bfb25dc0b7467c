/*
 * Drives popups, the purchase sheet and ads by tapping, then runs two frames after an answer or a
 * close so that the game hears it.
 */
#include "support/shop.h"

#include "core/navigation/scene.h"
#include "services/advertising/ad_face.h"

namespace shop {

void OpenPopup(Game& game, std::string_view name) {
  Scene::ShowPopup(name);
  lobby::AwaitPopup(game, name);
}

void Purchase(Game& game, std::string_view button, std::string_view answer) {
  game.Tap(button);
  game.Tap(fmt::format("PurchaseSheet/{}", answer));
  game.Frames(2);
}

void WatchVideo(Game& game) {
  // The extra 0.2 s carries the clip past its end.
  game.Wait(AdFace::kClipSeconds + 0.2);
  CloseAd(game);
}

void CloseAd(Game& game) {
  game.Tap("HouseAd/close");
  game.Frames(2);
}

}  // namespace shop
