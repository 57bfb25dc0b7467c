#pragma once

#include "board/cards/card.h"

// What a take, a turn, a hammer or an undo does to one card and to the board around it. This base fixes the
// moments at which the board calls, and holds the three flights that all cards share.
class ICardAbility : public std::enable_shared_from_this<ICardAbility> {
 public:
  virtual ~ICardAbility() = default;

  // The card is being taken, or hit.
  virtual void UpdateCard(Card&) {}
  // A turn has passed while the card lay uncovered.
  virtual void UpdateCardPerTurn(Card&) {}
  // The collect flight starts; it, or a sweep over the card, has ended.
  virtual void UpdateCardBeforeAnimation(Card&) {}
  virtual void UpdateCardAfterAnimation(Card&) {}
  // Another card is sweeping over this one.
  virtual void ShowAnimation(Card&) {}
  // The board has settled after a move.
  virtual void UpdateVisibleCard(bool /*isVisible*/) {}
  virtual bool IsRemoveCard() const { return true; }
  virtual void UpdateUseHammerItem() {}
  // A card, perhaps this ability's own, was covered again or has left the board.
  virtual void ForgetCard(const Card&) {}

  // The card's own event, such as a blast. An override keeps the actions, hence by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void Animation(Card&, CardsAction /*OnStart*/, CardsAction /*OnComplete*/) {}
  // The collect flight onto the open card, in the world.
  virtual void Animation(Card& card, Vec3 targetPos, Vec3 targetScale, Action OnStart, Action OnComplete);
  // The undo flight back to the card's place, in the board's frame.
  virtual void Animation(Card& card, Vec3 target, Quat rot, Action OnComplete);
  // The sweep: the card lies flat and cuts across the target card like a blade.
  virtual void Animation(Card& card, Vec3 target, Card& targetCard, Action OnComplete);

 protected:
  // Lifts the card off those below it and turns up the ones that come free.
  static void Uncover(Card& card);
  // The z angle at which a flying card's spin ends. One that flies to the right turns a whole circle
  // forwards.
  static float SpinAngle(bool isForwards, const Card& card);
};

// A plain card.
class BaseCardAbility final : public ICardAbility {
 public:
  void UpdateCard(Card& card) override { Uncover(card); }
};
