#pragma once

#include "board/abilities/card_ability.h"

// A card that absorbs a take instead of leaving: the open card is spent on sweeping across it.
class BlockingCardAbility : public ICardAbility {
 public:
  using ICardAbility::Animation;

  bool IsRemoveCard() const override { return false; }
  void UpdateCard(Card& card) override { card.SetBeingHit(true); }
  void Animation(Card& card, Vec3 targetPos, Vec3 targetScale, Action OnStart, Action OnComplete) override;
  void UpdateCardAfterAnimation(Card& card) override;
  void UpdateUseHammerItem() override { ReportRemoval(); }

 protected:
  virtual bool IsWornAway() const = 0;
  virtual void ReportRemoval() const = 0;
};

// Seaweed, which one hit cuts off.
class BarrierCardAbility final : public BlockingCardAbility {
 public:
  void ShowAnimation(Card& card) override;

 private:
  bool IsWornAway() const override { return true; }
  void ReportRemoval() const override;
};

// Moss, which loses one layer to each hit.
class MultiBarrierCardAbility final : public BlockingCardAbility {
 public:
  MultiBarrierCardAbility(Card& card, int layers);

  void ShowAnimation(Card& card) override;

 private:
  bool IsWornAway() const override { return barrierCount <= 0; }
  void ReportRemoval() const override;

  int barrierCount;
  int originalBarrierCount;
};
