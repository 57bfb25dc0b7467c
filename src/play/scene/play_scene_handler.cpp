/*
 * Brings up one attempt at a level and takes it down again. Entering resets the counters and
 * controls, subscribes to the events of cards, stock and screen, and then has the board dealt;
 * leaving closes the stage log, drops the subscriptions and clears the board. In between, the
 * board lock, the effect flag and the game-over flag together decide whether a tap counts.
 */
#include "play/scene/play_scene_handler.h"

#include "board/cards/card_handler.h"
#include "board/hints/card_hint_handler.h"
#include "board/scoring/combo_handler.h"
#include "board/stock/deck_handler.h"
#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/startup/director.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "meta/quests/quest_manager.h"
#include "monetisation/offers/ads_free_popup_handler.h"
#include "play/coins/coin_counter.h"
#include "play/items/play_scene_item.h"
#include "play/result/result_popup_handler.h"
#include "play/scene/campaign.h"
#include "play/tutorial/tutorial_handler.h"
#include "social/gameservices/google_play_popup_handler.h"
#include "ui/input/touch_ui_item.h"
#include "ui/layout/custom_stretcher.h"

namespace {

constexpr float kNotchInset = 1.5f;

// The low 16 bits of the local time in ticks of 100 nanoseconds.
uint64_t SeedFromClock() {
  // The mask leaves 0 to 65535, a range the clock runs through about every 6.55 milliseconds.
  return static_cast<uint64_t>((Clock::Now() - DateTime(1, 1, 1)).TotalTicks()) & 0xFFFF;
}

// Called from Init, so an attempt counts as soon as it starts, whether or not it is finished.
void CountAttempt() {
  CMR::QuestManager::Instance().UpdatePlayCountQuest(1);
  GooglePlayPopupHandler::ReportPlayCountQuest();
  ++*AdsFreePopupHandler::PlayCount;
}

// Prices and reports go by this level from now on.
void SaveAsPlayed(const Data::Level& level) {
  const Data::GameData& game = DataContainer::Data().gameData;
  game.record().playPackIndex = level.packIndex;
  game.record().playLevelIndex = level.levelIndex;
  game.SaveContext();
}

}  // namespace

const ClassTable& PlaySceneHandler::Class() const {
  using Self = PlaySceneHandler;
  // Built once, on the first call, and shared from then on. The last four lambdas ignore their
  // Self because that state belongs to no single handler.
  static const ClassTable table =
      Describe<Self>("PlaySceneHandler", SceneHandler::Class())
          .Message("UpdateItems", &Self::UpdateItems)
          .Message("UpdateQuestBadge", &Self::UpdateQuestBadge)
          .Message("OnClickQuest", &Self::OnClickQuest)
          .Message("OnClickStore", &Self::OnClickStore)
          .Message("OnClickSetting", &Self::OnClickSetting)
          .Message("OnClickCheat", &Self::OnClickCheat)
          .Message("OnClickEndGame", &Self::OnClickEndGame)
          .Message("OnClickUndoCard", &Self::OnClickUndoCard)
          .Message("OnClick5MoreCards", &Self::OnClick5MoreCards)
          .Message("OnClick5MoreCardsVideo", &Self::OnClick5MoreCardsVideo)
          .Message("OnClickJokerItem", &Self::OnClickJokerItem)
          .Message("OnClickHammerItem", &Self::OnClickHammerItem)
          .Message("OnClickWaveItem", &Self::OnClickWaveItem)
          .Message("GetUndoCost", &Self::GetUndoCost)
          .Message("Get5MoreCardCost", &Self::Get5MoreCardCost)
          .Message("GetJokerCost", &Self::GetJokerCost)
          .Property("AcceptsInput", &Self::AcceptsInput)
          .Property("packIndex", [](const Self& self) { return self.CurrentLevel().packIndex; })
          .Property("levelIndex", [](const Self& self) { return self.CurrentLevel().levelIndex; })
          .Property("undoType", &Self::undoType)
          .Property("isLock", [](const Self&) { return *isLock; })
          .Property("isGameOver", [](const Self&) { return *isGameOver; })
          .Property("UsingItem", [](const Self&) { return *UsingItem; })
          .Property("gainCoins", [](const Self&) { return *gainCoins; });
  return table;
}

void PlaySceneHandler::UpdateCoin(Label& label, bool isAnimated) { ShowCoinCount(label, isAnimated); }

void PlaySceneHandler::OnEnterScene(const Value& param) {
  const PlayParameter* entry = param.Expect<PlayParameter>("PlayScene");
  // Without a PlayParameter nothing is subscribed, no stage event starts and no attempt is
  // counted.
  if (!entry) return ShowWithoutLevel();
  // A new log is closed, which lets the start event in Init through.
  stageLog = {};
  currentLeveldata = entry->level;
  // Has to come before Deal: it unlocks the board and clears the effect flag, which would undo a
  // lock set while dealing.
  Init(currentLeveldata);
  Subscribe();
  Deal(entry->boosters);
  CustomStretcher::Instance().ChangeBG("play");
  cheatBtn->SetActive(false);
  SetNotchUI();
}

void PlaySceneHandler::OnLeaveScene() {
  // An attempt that is left in any other way than by its end or the quit popup counts as given up.
  stageLog.EndStageEvent(false, -1);
  r->reset();
  // The listeners go first, so that an event raised while the effects and the board are cleared no
  // longer reaches this handler.
  Unsubscribe();
  PutEffectsAway();
  CardHandler::Instance().LeaveGame();
  DeckHandler::Instance().LeaveGame();
  TutorialHandler::Instance().CloseTutorial();
}

// Nothing can be played, but the settings still lead out.
void PlaySceneHandler::ShowWithoutLevel() {
  ResetControls();
  btnJoker->SetActive(false);
  for (const auto& button : btnItems) button->SetItem(ITEM::NONE);
}

void PlaySceneHandler::Init(const Data::Level& level) {
  r->emplace(SeedFromClock());
  title->SetText(LevelTitle(level));
  // The counters number the purchase about to be made: the first undo is priced with 1, and
  // OnClickUndoCard raises the counter after payment, so the next is priced with 2.
  undoUseCount = 1;
  morecardUseCount = 1;
  *gainCoins = 0;
  comboHandler->Init(level.levelCost);
  // A card left in this list would pass for one still on its way to the stock, which is how
  // UndoTake reads it.
  DeckHandler::Instance().moveToDeckList.clear();
  cardHintHandler->Init();
  btnJoker->SetActive(OffersJoker(level));
  ResetControls();
  stageLog.StartStageEvent(level);
  CountAttempt();
  UpdateQuestBadge();
  SaveAsPlayed(level);
}

void PlaySceneHandler::ResetControls() {
  *isGameOver = false;
  Unlock();
  // Must follow the reset of isGameOver: the shield is drawn from both flags and would stay up if
  // the old attempt had ended.
  SetEffectRunning(false);
  ArmHammer(false);
  HideStockOutButtons();
  SetUndo(UNDOTYPE::NONE);
  RedrawCoins(false);
}

// Every Add here needs its Remove in Unsubscribe. The events are static or belong to shared
// handlers, so they can outlive this one.
void PlaySceneHandler::Subscribe() {
  ResultPopupHandler::OnChangeSceneEvent.Add(*this, &PlaySceneHandler::OnResultPopupChangeSceneCallback);
  Card::OnMouseDownEvent.Add(*this, &PlaySceneHandler::OnCardMouseDownEvent);
  Card::OnMouseDownEventForItem.Add(*this, &PlaySceneHandler::OnCardMouseDownEventForItem);
  CardHandler::Instance().OnTakeAlongEvent.Add(*this, &PlaySceneHandler::OnCardTakenAlong);
  DeckHandler::Instance().OnBeginMouseDownEvent.Add(*this, &PlaySceneHandler::OnDeckBeginMouseDownEvent);
  DeckHandler::Instance().OnEndMouseDownEvent.Add(*this, &PlaySceneHandler::OnDeckEndMouseDownEvent);
  engine::Screen::OnResize.Add(*this, &PlaySceneHandler::CalcScreenRatio);
}

void PlaySceneHandler::Unsubscribe() {
  ResultPopupHandler::OnChangeSceneEvent.Remove(*this);
  Card::OnMouseDownEvent.Remove(*this);
  Card::OnMouseDownEventForItem.Remove(*this);
  CardHandler::Instance().OnTakeAlongEvent.Remove(*this);
  DeckHandler::Instance().OnBeginMouseDownEvent.Remove(*this);
  DeckHandler::Instance().OnEndMouseDownEvent.Remove(*this);
  engine::Screen::OnResize.Remove(*this);
}

void PlaySceneHandler::SetNotchUI() {
  // This sets a position and adds no offset, so entering the scene again does not push the buttons
  // further.
  if (Director::IsNotchDevice()) btnItems[0]->GetObject().Parent()->GetTransform().SetLocalX(kNotchInset);
}

// Unlocking the board is not enough: while an effect runs or after the end, taps are still
// refused.
bool PlaySceneHandler::AcceptsInput() const { return !*isLock && !IsShielded(); }

bool PlaySceneHandler::IsShielded() const { return isEffectRunning || *isGameOver; }

// Whoever changes isGameOver has to call this afterwards, as ResetControls does, or the shield
// keeps its old state.
void PlaySceneHandler::SetEffectRunning(bool isRunning) {
  isEffectRunning = isRunning;
  inputShield->SetActive(IsShielded());
}

// Keeps the button in step with the type. A visible button is no promise, since CanUndo checks the
// rest on the tap.
void PlaySceneHandler::SetUndo(UNDOTYPE type) {
  undoType = type;
  btnUndo->SetActive(type != UNDOTYPE::NONE);
}

void PlaySceneHandler::RedrawCoins(bool isAnimated) { UpdateCoin(*textCoin, isAnimated); }
