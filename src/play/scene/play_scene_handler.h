#pragma once

#include "core/navigation/handlers.h"
#include "play/scene/play_parameter.h"
#include "play/scene/stage_log.h"

class ButtonShowupAnimation;
class Card;
class CardHintHandler;
class ComboHandler;
class Deck;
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

  // Prices (play_purchases.cpp).
  int GetUndoCost() const;
  int Get5MoreCardCost() const;
  int GetJokerCost() const;
  void UpdateItems();

  // What can be bought (play_undo.cpp, play_extra_cards.cpp, play_items.cpp).
  void OnClickUndoCard();
  void OnClick5MoreCards();
  void OnClick5MoreCardsVideo();
  void OnClickJokerItem(TouchUIItem& button);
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
  Ref<PlayMascot> mascot;

 private:
  // The cards as dealt, about their handlers, so that a resized window can fit them again.
  struct Dealt {
    Rect board, stock;
    float stockY = 0;
  };

  // play_scene_handler.cpp
  void Init(const Data::Level& level);
  void ResetControls();
  void ShowWithoutLevel();
  void Subscribe();
  void Unsubscribe();
  void SetNotchUI();
  bool IsShielded() const;
  void SetEffectRunning(bool isRunning);
  void SetUndo(UNDOTYPE type);
  void RedrawCoins(bool isAnimated);

  // play_deal.cpp
  void Deal(Boosters boosters);
  void CalcScreenRatio();
  Routine CoShowCards(Boosters boosters);
  Routine CoUsedItem(Boosters boosters);
  void AnnounceBooster(ITEM booster);
  void ApplyBooster(ITEM booster);

  // play_moves.cpp
  bool CanReach(const Card& card) const;
  static bool CanCollectCard(Card& card);
  void OnCardMouseDownEvent(Card& card);
  void OnCardMouseDownEventForItem(Card& card);
  void Take(Card& card);
  void OnCardMoveCallback(Card& card, bool isRemove);
  void Detonate(Card& bomb);
  void OnBlastOver();
  void OnCardTakenAlong(Card& card, bool isOwnTake);
  void RewardTake(Vec3 place, int cardAbility);
  static void UnlockStockUnlessCardsFly();
  void CloseBoard();
  void EndIfBoardIsEmpty();
  void OnDeckBeginMouseDownEvent();
  void OnDeckEndMouseDownEvent();
  void OnMissedCard();

  // play_purchases.cpp
  void SetItem();
  bool CheckItem(std::string_view itemName, int cost);
  static void UseItem(std::string_view itemName, int cost);
  void OpenStore(const Value& param);
  void RedrawWallet(bool isAnimated);

  // play_undo.cpp
  bool CanUndo() const;
  void UndoTake();
  void UndoDraw();

  // play_extra_cards.cpp
  void ShowStockOutButtons();
  Routine CoShowButtons();
  void HideStockOutButtons();
  bool IsStockOut() const;
  bool IsPossible5MoreCardsVideoItem();
  void AddStockCards(int count);

  // play_items.cpp
  void BeginLockedEffect();
  void EndLockedEffect();
  void LandJoker(Deck& joker, int cost);
  void PutEffectsAway();
  void OfferHammers();
  void ArmHammer(bool isArmed);
  void SwingHammer(Card& card);
  void SmashCard(Card& card);
  void SendWave();

  // play_ending.cpp
  Routine CoClearProcess(bool isClear);
  void LogResult(bool isClear, int stockCount);
  void ShowClearBanner();
  int ClearReward();
  void QueueResultPopup(bool isClear);

  // play_menus.cpp
  bool AcceptsMenus() const;
  void ShowSettingPopup();
  void OnQuitAnswer(const Value& answer);
  void OnResultPopupChangeSceneCallback(const std::string& result);
  void OnResultPopupShowPopupCallback(const Value& param);
  void LeaveForMap(bool showsClear);
  void OpenChest(Action next);
  void OfferReplay();

  Data::Level currentLeveldata;
  Dealt dealt;
  StageLog stageLog;
  UNDOTYPE undoType = UNDOTYPE::NONE;
  Ref<Card> lastTaken;
  // One more than were bought in this attempt.
  int undoUseCount = 1;
  int morecardUseCount = 1;
  // A booster, a bomb, an item or a pack of extra cards is at work. There is only ever one.
  bool isEffectRunning = false;
  RoutineHandle stockOutRoutine;
  // Of the result that is shown: it has completed a package; its closing has led to the map already.
  bool isChestDue = false;
  bool hasLeftForMap = false;
};
