/*
 * Ties the social builders to the names they are opened by. The popup joins the list that
 * Screens::BuildAll works through, so it must be registered before that call, while the five faces
 * are registered as templates.
 */
#include "scenes/content.h"
#include "scenes/screens.h"
#include "scenes/social/social_screens.h"
#include "services/gameservices/local_game_services.h"
#include "services/socialnetwork/local_social_network.h"
#include "social/gameservices/google_play_popup_handler.h"

void RegisterSocialContent() {
  using engine::Templates;
  Screens::AddPopup(GooglePlayPopupHandler::kName, BuildGooglePlayPopup);
  Templates::Register(LocalGameServices::kSignInFace, BuildSignInFace);
  Templates::Register(LocalGameServices::kAchievementsFace, BuildAchievementsFace);
  Templates::Register(LocalGameServices::kLeaderboardFace, BuildLeaderboardFace);
  Templates::Register(LocalSocialNetwork::kLoginFace, BuildNetworkLoginFace);
  Templates::Register(LocalSocialNetwork::kShareFace, BuildNetworkShareFace);
}
