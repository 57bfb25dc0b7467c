// What is on offer when the stock has run out.

#include "board/stock/deck_handler.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "monetisation/rewards/rewarded_video.h"
#include "play/items/daily_count.h"
#include "play/items/inventory.h"
#include "play/items/item_prices.h"
#include "play/scene/play_mascot.h"
#include "play/scene/play_scene_handler.h"
#include "social/analytics/custom_log.h"
#include "ui/widgets/button_showup_animation.h"

namespace {

constexpr int kPaidCards = 5;
constexpr int kVideoCards = 3;
constexpr float kVideoOfferDelay = 1;
constexpr RewardedVideo kVideo{"Play", "ADDCARD"};
// 1 on a day when a pack was paid for.
constexpr DailyCount kPaidPack{"5MORECARD_REWARD_VALUE", "5MORECARD_REWARD_DATE"};

}  // namespace

void PlaySceneHandler::ShowStockOutButtons() {
  // Ends an earlier run first, so that no more than one delayed video offer is pending.
  stockOutRoutine.Stop();
  stockOutRoutine = StartRoutine(CoShowButtons());
  mascot->SetMood(PlayMascot::Mood::WORRIED);
}

Routine PlaySceneHandler::CoShowButtons() {
  btn5MoreCards->Show(true);
  btnEndGame->Show(true);
  // The paid pack and the way to end come first, and the video button follows a second later if it
  // may be offered.
  co_await Seconds{kVideoOfferDelay};
  if (IsPossible5MoreCardsVideoItem()) btn5MoreCardsVideo->Show(true);
}

void PlaySceneHandler::HideStockOutButtons() {
  // Without this, a video offer still waiting out its delay would appear after the buttons were
  // hidden.
  stockOutRoutine.Stop();
  for (const auto& button : {btnEndGame, btn5MoreCards, btn5MoreCardsVideo}) button->Show(false);
  mascot->SetMood(PlayMascot::Mood::CALM);
}

bool PlaySceneHandler::IsPossible5MoreCardsVideoItem() {
  const bool isOffered = kVideo.IsAvailable() && Prefs::GetInt(CustomLog::IAPCOUNT) <= 0 &&
                         morecardUseCount <= 1 && kPaidPack.Today() == 0;
  // Asking has a side effect: a true answer is logged as an impression. Call this only when the
  // button is about to be shown.
  if (isOffered) kVideo.LogImpression();
  return isOffered;
}

// The visible end button stands for the state, not the card count, so hiding the buttons also
// turns later taps away.
bool PlaySceneHandler::IsStockOut() const { return btnEndGame->GetObject().IsActiveSelf() && !IsShielded(); }

void PlaySceneHandler::OnClick5MoreCards() {
  if (!IsStockOut()) return;
  TNSoundHelper::Play("btn_click");
  const int cost = Get5MoreCardCost();
  if (!CheckItem(item_id::kMoreCards, cost)) return;
  UseItem(item_id::kMoreCards, cost);
  CommonFunc::SetUseCoin(kVideo.place);
  Prefs::SetInt(kPaidPack.countKey, 1);
  AddStockCards(kPaidCards);
}

void PlaySceneHandler::OnClick5MoreCardsVideo() {
  if (!IsStockOut()) return;
  kVideo.Show(*this, [this] {
    // The last cards may have landed while the video was starting.
    if (!IsStockOut()) return;
    AddStockCards(kVideoCards);
    kVideo.LogReceive();
  });
}

void PlaySceneHandler::AddStockCards(int count) {
  DeckHandler& stock = DeckHandler::Instance();
  // The board stays locked until the new cards have appeared, when the callback below releases it.
  BeginLockedEffect();
  stock.AddCard(count);
  stock.AnimationAppearCards([this] { EndLockedEffect(); }, 1);
  SetUndo(UNDOTYPE::NONE);
  HideStockOutButtons();
  // The use count is read before it goes up. At 1 it passes true and becomes 2, so the next pack
  // passes false and IsPossible5MoreCardsVideoItem turns the video down.
  stock.ChangeCardChance(RaisedStockChance(stock.CarddeckChancePercent(), morecardUseCount <= 1));
  ++morecardUseCount;
  RedrawWallet(true);
}
