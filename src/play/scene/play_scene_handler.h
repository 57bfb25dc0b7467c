#pragma once

#include "core/navigation/handlers.h"
#include "play/scene/play_parameter.h"
#include "play/scene/stage_log.h"

class ButtonShowupAnimation;
class Card;
class CardHintHandler;
class ComboHandler;
class PlayMascot;
class PlaySceneItem;
class ScoreHandler;
class TouchUIItem;

// Runs one attempt at one level: it has the board and the stock dealt, turns taps into moves, sells the items
// and ends the attempt. Its parameter is a PlayParameter. Each group of methods below has a source file.
class PlaySceneHandler : public SceneHandler, public PlayState {
 public:
  // What the undo button would take back: nothing, a draw, or the take of a plain card.
  enum class UNDOTYPE { NONE, DECK, CARD };

  const ClassTable& Class() const override;

  // The coin counter of every screen; see play/coins/coin_counter.h.
  static void UpdateCoin(Label& label, bool isAnimated);

  // Entering and leaving (play_scene_handler.cpp).
  void OnEnterScene(const Value& param) override;
  void OnLeaveScene() override;
  const Data::Level& CurrentLevel() const { return currentLeveldata; }
  // Whether a tap on a card or an item would count now.
  bool AcceptsInput() const;

  // The top bar and the back key (play_menus.cpp).
  void OnEscape() override;
  void OnClickQuest();
  void OnClickStore();
  void OnClickSetting();
  void OnClickCheat() {}
  void UpdateQuestBadge();

  // Undo, extra cards and the joker (play_purchases.cpp, play_undo.cpp, play_extra_cards.cpp,
  // play_joker.cpp).
  int GetUndoCost() const;
  int Get5MoreCardCost() const;
  int GetJokerCost() const;
  void UpdateItems();
  void OnClickUndoCard();
  void OnClick5MoreCards();
  void OnClick5MoreCardsVideo();
  void OnClickJokerItem(TouchUIItem& button);

  // The hammer and the wave (play_tools.cpp).
  void OnClickHammerItem();
  void OnClickWaveItem();

  // The end of the attempt (play_ending.cpp).
  void OnClickEndGame();
  void ShowResultPopup(bool isClear);

  Ref<Camera> cam;
  Ref<ScoreHandler> scoreHandler;
  Ref<ComboHandler> comboHandler;
  Ref<CardHintHandler> cardHintHandler;
  // At the lower edge of the top bar; its parent stands at the top of the view.
  Ref<Transform> topHeight;
  Ref<Label> title;
  Ref<ButtonShowupAnimation> btnEndGame, btn5MoreCards, btn5MoreCardsVideo;
  Ref<Object> btnUndo, btnJoker;
  std::array<Ref<PlaySceneItem>, 2> btnItems;
  Ref<Label> btnUndoCost, btn5MoreCardCost, btnJokerCost;
  Ref<Label> textUndoCount, text5MoreCardCount, textJokerCount;
  Ref<Label> textCoin;
  Ref<Transform> coinImgTrans;
  // Dims all but the board while the hammer is armed.
  Ref<Object> itemCurtain;
  // Swallows every tap while an item takes effect and once the attempt is over. Unlike the navigator's
  // curtain, nobody else can lift it.
  Ref<Object> inputShield;
  Ref<Object> questBadge, cheatBtn;
  Ref<Sprite> background;
  Ref<PlayMascot> mascot;

 private:
  // play_scene_handler.cpp
  void Init(const Data::Level& level);
  void Subscribe();
  void Unsubscribe();
  void SetNotchUI();
  void SetUndo(UNDOTYPE type);
  void HideStockOutButtons();
  void SetEffectRunning(bool isRunning);
  void RedrawCoins(bool isAnimated);
  Action CoinRedraw();

  // play_deal.cpp
  void Deal(Boosters boosters);
  void CalcScreenRatio();
  Routine CoShowCards(Boosters boosters);
  Routine CoUsedItem(std::vector<ITEM> queue);
  void ApplyBooster(ITEM booster);

  // play_moves.cpp
  bool CanReach(const Card& card) const;
  bool CanCollectCard(Card& card);
  void OnCardMouseDownEvent(Card& card);
  void OnCardMouseDownEventForItem(Card& card);
  void Take(Card& card);
  void OnCardMoveCallback(Card& card, bool isRemove);
  void Detonate(Card& bomb);
  void RewardTake(const Card& card);
  void EndIfBoardIsEmpty();
  void OnDeckBeginMouseDownEvent();
  void OnDeckEndMouseDownEvent();
  void OnMissedCard();
  Routine CoShowButtons();

  // play_purchases.cpp
  void SetItem();
  bool CheckItem(std::string_view itemName, int cost);
  void UseItem(std::string_view itemName, int cost);

  // play_undo.cpp, play_extra_cards.cpp, play_joker.cpp
  void UndoTake();
  bool IsPossible5MoreCardsVideoItem();
  void AddStockCards(int count);
  void PlayJoker(Object& flyingCard, int cost);

  // play_tools.cpp
  void ArmHammer(bool isArmed);
  void SwingHammer(Card& card);
  void SmashCard(Card& card);
  void SendWave();

  // play_ending.cpp
  Routine CoClearProcess(bool isClear);
  void ShowClearBanner();
  int ClearReward();
  void LogResult(bool isClear, int stockCount);
  void QueueResultPopup(bool isClear);

  // play_menus.cpp
  bool AcceptsMenus() const;
  void OnResultPopupChangeSceneCallback(const std::string& result);
  void OnResultPopupShowPopupCallback(const Value& param);
  void OpenChest(bool isReplayWanted);
  void OfferReplay();
  void ShowSettingPopup();
  void OnQuitAnswer(const Value& answer);

  Data::Level currentLeveldata;
  UNDOTYPE undoType = UNDOTYPE::NONE;
  // One more than were bought in this attempt.
  int undoUseCount = 1;
  int morecardUseCount = 1;
  StageLog stageLog;
  // A bomb, a hammer, a wave or a joker is at work.
  bool isEffectRunning = false;
  // The closing of the result popup has led to the map already.
  bool hasLeftForMap = false;
  Ref<Card> lastTaken;
  // As dealt, about their handlers, so that a resized window can fit them again.
  Rect dealtBoard, dealtStock;
};
