#pragma once

#include "board/stock/deck.h"
#include "core/data/records.h"
#include "core/util/singleton_component.h"
#include "engine/input/pointer.h"

// The stock and the open card of the level being played: the deal and its chance rules, the draw and its
// undo, the open card's part in a take, and the bonus for the cards that are left at a clear.
class DeckHandler final : public SingletonComponent<DeckHandler>, public engine::PointerHandler {
 public:
  const ClassTable& Class() const override;

  // `uncoveredCards` is the tableau's own list, which is followed until the level is left.
  void EnterGame(const Data::Level& levelData, const Cards& uncoveredCards);
  void LeaveGame();

  // A take. The rank part of the collect rule; then the open card's new value; then, once the taken card has
  // landed, its picture.
  bool CanCollectCard(Card& selectedCard);
  void UpdateDeckInfo(const Card& card);
  void UpdateDeck(const Card& card, bool isRemove);
  void StackCard();
  // The open card is spent: the one before it returns, or a fresh one when there was none.
  void ChangePrevCard();

  // Takes the last draw back. IsPlayingAnimation holds until the card is on the stock again.
  void UndoDeck();
  void AddCard(int count);
  int CarddeckChancePercent() const { return carddeckChancePercent; }
  void ChangeCardChance(int cardChance) { carddeckChancePercent = cardChance; }
  void MakeChanceCardList();
  // 0 for a joker, and between levels.
  int OpenRank() const { return CurrentDeck ? CurrentDeck->CardNumber : kNoRank; }
  // Blank between levels.
  char OpenSuit() const { return CurrentDeck ? CurrentDeck->CardShape : ' '; }

  // The open card is not counted. Card 0 is the next to turn.
  int GetCardCount() const { return static_cast<int>(deckList.size()); }
  Deck& GetDeckCard(int index) const { return *deckList.at(index); }
  Rect GetDeckBound() const { return GetDeckBound(GetCardCount()); }
  Rect GetDeckBound(int count) const;

  void AnimationAppearCards(const Action& OnComplete, float value);
  void AnimationAppearCurrentDeck();
  // Starts cashing in the stock; AnimationCount is 0 again when that is over. `UpdateScore` gets the index of
  // each card.
  void AnimationRewardCoin(std::function<void(int)> UpdateScore);
  // Pays for the combo-th card that is cashed in.
  int GetClearDeckReward(int combo);

  void Lock() { isLock = true; }
  void Unlock() { isLock = false; }

  // A tap is accepted and nothing has changed yet; the turned card has become the open card.
  Event<> OnBeginMouseDownEvent;
  Event<> OnEndMouseDownEvent;

  // The tap area: the handler's own collider unless the scene sets another.
  Ref<BoxCollider> collider;
  // Taken cards that are still on their way to the open card.
  Cards moveToDeckList;
  Ref<Deck> CurrentDeck;
  bool isLock = false;
  // A draw, its undo or a drop-in is running.
  bool IsPlayingAnimation = false;
  int AnimationCount = 0;

 private:
  struct CardInfo {
    int cardNumber;
    char cardShape;
  };

  void Init() override;
  void OnPointerDown(const engine::PointerEvent&) override;

  void CreateCard(const Data::Level& levelData);
  Deck* TakeFromPool(bool isJoker, Vec3 localPosition);
  void SetCurrentDeck(Deck& deck, int chancePercent);
  void GiveValue(Deck& deck, int chancePercent);
  void FitTapArea();

  void Adjust(std::optional<int> percent);
  void WelcomeBackDeckChance(int basePercent);
  void ContinueusFailDeckChance(int basePercent);
  void ContinueusSuccessDeckChance(int basePercent);
  void ContinueusPlayDeckChance(int basePercent);
  void ContinueusFailDeckLastCardChance();
  int ChooseJokerIndex(const Data::Level& levelData) const;

  void AnimateDraw();
  void FinishDraw();
  void FinishUndo();
  static Vec3 StockPlace(int index, int count);
  void DropIn(Deck& deck, int order, float value, const Action& OnComplete);
  Routine CoRewardCoin(std::function<void(int)> UpdateScore);
  void CashIn(int index, const std::function<void(int)>& UpdateScore);

  std::vector<CardInfo> collectStack;
  std::vector<Ref<Deck>> deckList;
  // On its way back to the stock.
  Ref<Deck> undoneCard;
  const Cards* visibleCardList = nullptr;
  // The uncovered cards that a drawn rank may aim at.
  Cards chanceCardList;
  int carddeckChancePercent = 0;
};
