#pragma once

#include "board/cards/card.h"
#include "board/rules/rank_bucket.h"
#include "board/rules/take_rule.h"
#include "core/data/format/bottom_cards.h"
#include "core/util/singleton_component.h"

// The tableau of the level being played. It deals the level's cards in linked layers, knows which are
// uncovered, applies takes and their undo, and carries out the board's side of the items.
class CardHandler final : public SingletonComponent<CardHandler> {
 public:
  const ClassTable& Class() const override;

  // The deal.
  void EnterGame(const Data::Level& levelData);
  // Drops every card in, and returns the order of the last.
  int AnimationStartProduction();
  // Also ends whatever still runs on the board.
  void LeaveGame();
  int GetRandomCardNumber();

  // Every card on the board, those face down and those still in flight included.
  const Cards& CardList() const { return cardList; }
  // The uncovered cards: the only ones that a tap can take.
  const Cards& VisibleCardList() const { return visibleCardList; }
  int GetCardCount() const { return static_cast<int>(cardList.size()); }
  // Listed as uncovered, and face up.
  bool IsUncovered(const Card& card) const;
  Rect GetCardBound() const;
  void ShowAllCard();

  // A take. The link check pairs the card with the first partner that is free of ink.
  bool CanCollectCard(Card& selectedCard);
  void UpdateCard(Card& card, bool isRemove);
  // Another card leaves with the one that is taken or set off, as a pair's partner and a bomb's neighbours
  // do; the caller has lifted it off the cards below. It goes out of reach, and what it uncovered comes
  // within reach: from the taken card's UpdateCard, after the take's turn, and the card then leaves the board
  // with the taken one. The play scene hears of it (OnTakeAlongEvent): the card counts for the combo and
  // scores by its kind as a take of its own, unless it shares the take of the card that carries it, as a
  // partner does; and nothing of the move can be undone.
  void TakeAlong(Card& card, bool isOwnTake = true);
  Event<Card&, bool> OnTakeAlongEvent;
  // A turn passes for every uncovered card but this one.
  void UpdateCardPerTurn(const Card* card);
  void UpdateVisibleCardList(Card& card);
  void UpdateRemove(Card& card, bool isRemove);
  void RemoveCard(Card& card);
  // The board has settled after a move: curtains ink their new neighbours.
  void UpdateVisibleCards();
  // Shakes the uncovered cards that fit the open card, and tells whether there are any.
  bool AnimationShake(const OpenCard& open);
  void UndoCard(Vec3 startPos, Action OnComplete);

  // Uncovering: cards are lifted off those below, and then all that came free turn up together.
  void LiftOff(Card& card);
  void ChangeChanceCard();

  // A face-up card that is no part of the board, or null when the pool has none. The second is a joker.
  Card* CopyToEmptyCard(Vec3 position, Vec3 rotation, int cardNumber, char cardShape);
  Card* CopyToEmptyCard(Vec3 position, Vec3 rotation);

  // Items.
  void UseHammerItem(bool isOn);
  void UpdateUseHammerItem(Card& card);
  void UseWaveItem();
  void UseBombItem();

  // Freed by the move that is being applied, and waiting for the chance rule and their flip.
  Cards willbeVisibleCards;
  int AnimationCount = 0;

 private:
  // One taken card, as an undo needs it.
  struct HistoryData {
    int cardNumber = kNoRank;
    int cardAbility = Card::BASE;
    char cardShape = ' ';
    Vec3 index{0};
    std::string matrix;
    Cards bottomCards;
  };

  // A card that lies on cells which are not built yet.
  struct NotFindCardInfo {
    Ref<Card> card;
    std::vector<Data::Cell> bottomCards;
  };

  Card* TakeFromPool(Vec3 cell, std::string matrix);
  void CreateCard(const Data::CardData& record);
  void ResolvePendingLinks(Card& card);
  void LinkBottomCards(Card& card, std::string_view text);
  void TurnCoveredCardsDown();
  void RemoveAllCard();
  void ApplyBoardChance();
  void CoverAgain(Card& card);
  void ForgetCard(const Card& card);
  // Runs the ability of a card that a take or the hammer removes, which may take other cards along.
  void ApplyTake(Card& card);

  RankBucket burketCardList;
  int cardChancePercent = 0;
  std::vector<HistoryData> historyStack;
  std::vector<NotFindCardInfo> notFindBottomCardList;
  Cards cardList;
  Cards visibleCardList;
  // While its ability runs.
  Card* cardBeingTaken = nullptr;
};
