/*
 * Offers the gift of an update once and records the offer by number in the preferences. Claim and
 * escape pay it, the close button only closes, and Accept lets just one of them through.
 */
#include "meta/rewards/update_popup_handler.h"

#include "core/localization/localization_manager.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/text/label.h"
#include "monetisation/rewards/grant.h"

const ClassTable& UpdatePopupHandler::Class() const {
  static const ClassTable table =
      Describe<UpdatePopupHandler>("UpdatePopupHandler", GiftPopupHandler::Class())
          .Message("OnClickClaim", &UpdatePopupHandler::OnClickClaim)
          .Message("OnClickClose", &UpdatePopupHandler::OnClickClose);
  return table;
}

// A stored 22 is below 23 and brings the popup up; a stored 23 does not.
bool UpdatePopupHandler::IsShowUpdatePopup() { return Prefs::GetInt(UPDATE_KEY) < UPDATE_NUMBER; }

void UpdatePopupHandler::UpdateKeyNumber() {
  Prefs::SetInt(UPDATE_KEY, UPDATE_NUMBER);
  Prefs::Flush();
}

void UpdatePopupHandler::OnEnterPopup(const Value& param) {
  GiftPopupHandler::OnEnterPopup(param);
  TNSoundHelper::Play("popup");
  textCoinReward->SetText(fmt::format("x{}", rewardValue));
  desc1->SetText(Localized("update_c2"));
  // The offer is used up on entry, not on claiming, so quitting the game with the popup open does
  // not bring it back.
  UpdateKeyNumber();
}

void UpdatePopupHandler::OnLeavePopup() { TNSoundHelper::Play("popup"); }

void UpdatePopupHandler::OnClickClaim() {
  if (!Accept(Press::SILENT)) return;
  // The gift is paid before any coins fly, so the flight only delays the closing.
  Grant(rewardItem, rewardValue, "updatereward", LOG_FROM::UPDATE_REWARD);
  if (rewardItem != "coin") return CloseWhenAllowed();
  FlyGiftCoins(*coinStartTrans, *coinGoalTrans, /*isArced=*/true, [this] { CloseWhenAllowed(); });
}

void UpdatePopupHandler::OnClickClose() {
  if (Accept(Press::BUTTON)) CloseWhenAllowed();
}
