/*
 * Decides when a returning player may get a gift and pays it. A gift needs a whole day since the
 * last one and seven days away; taking it stores the moment that the next check reads.
 */
#include "meta/rewards/welcomeback_popup_handler.h"

#include "monetisation/rewards/grant.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"

namespace {

constexpr int kDaysAway = 7;

}  // namespace

const ClassTable& WelcomebackPopupHandler::Class() const {
  static const ClassTable table =
      Describe<WelcomebackPopupHandler>("WelcomebackPopupHandler", GiftPopupHandler::Class())
          .Message("OnClickClaim", &WelcomebackPopupHandler::OnClickClaim)
          .Message("OnClickClose", &WelcomebackPopupHandler::OnClickClose);
  return table;
}

bool WelcomebackPopupHandler::IsGiftFreeAt(DateTime moment) {
  const auto lastGift = Prefs::GetDate(KEY);
  // 23 hours after the last gift gives 0 whole days and refuses; 25 hours gives 1 and allows.
  return !lastGift || (moment - *lastGift).WholeDays() > 0;
}

bool WelcomebackPopupHandler::IsPossibleWelcomeGift() {
  if (!IsGiftFreeAt(Clock::Now())) return false;
  // The absence is measured in UTC, whereas the gift's own moment is stored and compared in local
  // time. Each difference must stay within one clock.
  return (Clock::UtcNow() - Tarnwick::Context::TNPlatform()->lastPlayed).WholeDays() >= kDaysAway;
}

void WelcomebackPopupHandler::TakeGift(Press press) {
  if (!Accept(press)) return;
  Prefs::SetString(KEY, Clock::Now().Format());
  Grant(rewardItem, rewardValue, "welcomeback", LOG_FROM::WELCOME_BACK);
  RunAfter(0, [this] { CloseWhenAllowed(); });
}
