// The end of an attempt, up to its result popup.

#include "board/cards/card_handler.h"
#include "board/effects/level_clear_effect.h"
#include "board/hints/card_hint_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/scoring/score_handler.h"
#include "board/stock/deck_handler.h"
#include "core/navigation/scene.h"
#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"
#include "monetisation/offers/first_offer_popup_handler.h"
#include "play/items/inventory.h"
#include "play/result/result_popup_handler.h"
#include "play/scene/campaign.h"
#include "play/scene/play_mascot.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "social/analytics/custom_log.h"
#include "social/analytics/economy_log.h"
#include "social/analytics/peran_helper.h"

namespace {

constexpr Seconds kPollingStep{0.1f};

// Goes on one step after the stock was first seen at rest.
Routine CoWaitForStockBonus() {
  for (bool isPaying = DeckHandler::Instance().AnimationCount > 0; isPaying;) {
    isPaying = DeckHandler::Instance().AnimationCount > 0;
    co_await kPollingStep;
  }
}

}  // namespace

void PlaySceneHandler::OnClickEndGame() {
  // A card in flight may yet clear the level.
  if (!IsStockOut() || !DeckHandler::Instance().moveToDeckList.empty()) return;
  TNSoundHelper::Play("btn_click");
  ShowResultPopup(false);
}

void PlaySceneHandler::ShowResultPopup(bool isClear) {
  if (std::exchange(*isGameOver, true)) return;
  Scene::Lock();
  inputShield->SetActive(true);
  if (tutorial->isTutorial) TutorialHandler::Instance().CloseTutorial();
  CloseBoard();
  ArmHammer(false);
  mascot->SetMood(isClear ? PlayMascot::Mood::JOYFUL : PlayMascot::Mood::WORRIED);
  CountInStreaks(isClear);
  if (isClear) ++*FirstOfferPopupHandler::LevelClearCount;
  StartRoutine(CoClearProcess(isClear));
}

Routine PlaySceneHandler::CoClearProcess(bool isClear) {
  DeckHandler& stock = DeckHandler::Instance();
  // A joker, a wave or extra cards may have been bought while the last cards were in flight.
  while (isEffectRunning) co_await NextFrame{};
  cardHintHandler->Init();
  const int stockCount = stock.GetCardCount();
  stock.AnimationRewardCoin([this](int index) { scoreHandler->UpdateClearDeckScore(index); });
  Routine bonus = CoWaitForStockBonus();
  co_await bonus;
  while (scoreHandler->IsAnimationing()) co_await kPollingStep;

  CardHandler::Instance().LeaveGame();
  stock.LeaveGame();
  LogResult(isClear, stockCount);
  if (isClear) {
    ShowClearBanner();
  } else {
    QueueResultPopup(false);
  }
}

void PlaySceneHandler::LogResult(bool isClear, int stockCount) {
  stageLog.EndStageEvent(isClear, isClear ? scoreHandler->StarCount() : -1);
  CustomLog::SendResultLog(isClear, morecardUseCount - 1, stockCount, comboHandler->SumComboCount());
  if (!isClear) return;
  const Data::Level& level = currentLeveldata;
  PERANHelper::logEvent("CLEAR_DECK_INFO", {fmt::format("{:02}_{:02}_{}_{}", level.packIndex + 1,
                                                        level.levelIndex + 1, stockCount, morecardUseCount)});
}

void PlaySceneHandler::ShowClearBanner() {
  // The wallet's flush stores the clear with its coins, so that a kill keeps both or neither. The banner and
  // the result that follow it take a while.
  RecordClear(currentLeveldata, scoreHandler->StarCount());
  const int reward = ClearReward();
  auto* banner = TNPool::GetItem<LevelClearEffect>(LevelClearEffect::kPoolItem, &GetObject());
  if (!banner) return QueueResultPopup(true);
  banner->SetCoin(reward);
  banner->Play(coinImgTrans->Position(), [this] {
    RedrawCoins(true);
    QueueResultPopup(true);
  });
}

int PlaySceneHandler::ClearReward() {
  const int coins = currentLeveldata.levelCost / 2;
  GetCoinInPlay(coins, "clearreward");
  EconomyLog::SendEconomyLog(LOG_FROM::STAGE_CLEAR, LOG_TYPE::SUPPLY, item_id::kCoin, coins);
  return coins;
}

void PlaySceneHandler::QueueResultPopup(bool isClear) {
  Scene::Unlock();
  hasLeftForMap = false;
  isChestDue = isClear && EarnsChest(currentLeveldata);
  const AttemptResult result{currentLeveldata, isClear, scoreHandler->StarCount(), *gainCoins};
  Scene::QueuePopup(ResultPopupHandler::kName, result,
                    [this](const Value& answer) { OnResultPopupShowPopupCallback(answer); });
}
