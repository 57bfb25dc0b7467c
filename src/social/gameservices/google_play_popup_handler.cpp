/*
 * Shows the sign-in state on the popup's buttons and runs their clicks. The state is not stored
 * here: SetButtons asks the device and the social context afresh on entry, after a sign-out and
 * after a sign-in attempt. The clicks that need an account go through WhenSignedIn.
 */
#include "social/gameservices/google_play_popup_handler.h"

#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "platform/core/platform.h"
#include "services/device/device.h"
#include "services/services.h"
#include "social/gameservices/social_platform_context.h"

namespace {

constexpr const char* kClickSound = "btn_click";

// Needs a SocialPlatformContext that has entered itself in the shared context, which it does in
// its Awake.
SocialPlatformContext& Social() { return *Tarnwick::Context::SocialPlatformBase(); }

bool IsOnline() { return Services::Get<Device>().IsOnline(); }

}  // namespace

const ClassTable& GooglePlayPopupHandler::Class() const {
  static const ClassTable table =
      Describe<GooglePlayPopupHandler>("GooglePlayPopupHandler", PopupHandler::Class())
          .Message("OnClickClose", &GooglePlayPopupHandler::OnClickClose)
          .Message("OnClickSign", &GooglePlayPopupHandler::OnClickSign)
          .Message("OnClickAchievement", &GooglePlayPopupHandler::OnClickAchievement)
          .Message("OnClickLeaderBoard", &GooglePlayPopupHandler::OnClickLeaderBoard);
  return table;
}

void GooglePlayPopupHandler::SetButtons() {
  // Offline, the popup looks signed out even if the service still holds a session.
  const bool isConnected = IsOnline() && Social().Authenticated();
  signBg->SetSprite(isConnected ? "btn_blue_m" : "btn_green_m");
  signText->SetStyle(isConnected ? blue : green);
  signText->SetText(Localized(isConnected ? "googleplay_signout" : "googleplay_signin"));

  achievementIcon->SetSprite(isConnected ? "games_achievements_green" : "games_achievements_grey");
  leaderboardIcon->SetSprite(isConnected ? "games_leaderboards_green" : "games_leaderboards_grey");
  for (const auto& bg : {achievementBg, leaderboardBg})
    bg->SetSprite(isConnected ? "btn_green_m" : "btn_grey_m");
  for (const auto& label : {achievementText, leaderboardText}) label->SetStyle(isConnected ? green : gray);
}

void GooglePlayPopupHandler::OnEscape() { Scene::ClosePopup(kName); }

void GooglePlayPopupHandler::OnClickClose() {
  TNSoundHelper::Play(kClickSound);
  Scene::ClosePopup(kName);
}

void GooglePlayPopupHandler::OnClickSign() {
  TNSoundHelper::Play(kClickSound);
  if (!IsOnline()) return;
  // WhenSignedIn refreshes the buttons itself once the answer is in, while signing out is followed
  // by SetButtons right here. The null stands for no further step.
  if (!Social().Authenticated()) return WhenSignedIn(nullptr);
  Social().UnAuthenticate();
  SetButtons();
}

void GooglePlayPopupHandler::OnClickAchievement() {
  TNSoundHelper::Play(kClickSound);
  WhenSignedIn([] { Social().ShowAchievementsUI(); });
}

void GooglePlayPopupHandler::OnClickLeaderBoard() {
  TNSoundHelper::Play(kClickSound);
  WhenSignedIn([] { Social().ShowLeaderboardUI(); });
}

// A signed-in player goes straight on, without the lock. Otherwise the scene stays locked until
// the answer comes.
void GooglePlayPopupHandler::WhenSignedIn(Action next) {
  if (Social().Authenticated()) return Tarnwick::Platform::SafeCallback(next);
  Scene::Lock();
  Social().Authenticate([self = Ref(this), next = std::move(next)](bool isSuccess) {
    // Declared first, so it unlocks last, after the next step and the refresh, and also if one of
    // them throws.
    const OnScopeExit unlock([] { Scene::Unlock(); });
    if (isSuccess) Tarnwick::Platform::SafeCallback(next);
    // The popup may be gone when the answer comes, hence the Ref instead of a bare pointer.
    if (self) self->SetButtons();
  });
}
