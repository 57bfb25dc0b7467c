#pragma once

#include "board/cards/card_list.h"
#include "board/rules/ranks.h"
#include "core/data/format/bottom_cards.h"
#include "core/data/format/card_kinds.h"
#include "core/pool/tn_recycler.h"
#include "engine/input/pointer.h"

namespace engine {
class Animator;
}
class ICardAbility;

// One card of the tableau: its value, its ability, its place among the cards that it lies on and under,
// and its own small animations. It decides no rule: a tap only raises an event.
class Card final : public TNRecycler, public engine::PointerHandler {
 public:
  // The codes of the kinds of card, which Data::kCardKinds describes.
  using CARD_ABILITY = Data::CardKind::Code;
  using enum CARD_ABILITY;

  static constexpr const char* kPoolItem = "Card";

  // A tap while no item is armed, and one while an item is.
  static inline Event<Card&> OnMouseDownEvent;
  static inline Event<Card&> OnMouseDownEventForItem;

  // The local z of a card that rests on that layer of the board.
  static constexpr float DepthOfLayer(float layer) { return (layer - 1) * -0.5f - 2.1f; }

  const ClassTable& Class() const override;
  void Release() override;

  // Set-up and value.
  void SetIndex(Vec3 cell, std::string matrix4x4);
  Vec3 GetIndex() const { return index; }
  Data::Cell GetCell() const;
  // Where the level put the card, in the board's frame.
  Vec3 RestPosition() const { return restPosition; }
  float RestAngle() const { return restAngle; }
  // Draws a suit, and a rank too when given none.
  void SetCardNumber(int cardNum);
  void SetAbility(const Data::CardData& data);
  void SetBaseAbility();
  void SetBombAbility();
  void ChangeCard(int cardNum, char cardShape);
  void ChangeJokerCard();
  void SetWillVisible(bool willVisible) { IsVisible = willVisible; }
  bool IsLinkCard() const { return CardAbility == LINK1 || CardAbility == LINK2; }
  // Whether a take removes the card, rather than wearing down what blocks it.
  bool IsRemoveCard() const;

  // Face and overlays.
  void Init();
  void SetVisible(bool isVisible);
  void SetCardActive(bool isActive);
  bool IsInkedCard() const;
  void SetCurtainImage(bool isOn);
  void SetAbilityImage(std::string_view spriteName);
  // The picture that its kind's row names over the card; none on a plain card.
  std::string_view KindPicture() const;
  void UpdateMultiBarrierImage(int count);
  void ShowHighLight() { IsHintCard = true; }
  void ShowFace();
  Label& TextTurn() const;
  Object& ImgNet() const { return *net; }
  Rect GetBounds() const;

  // Links. The caller makes them in pairs; a card is uncovered when it has no top cards.
  void AddBottomCard(Card& card) { AddOnce(bottomCards, card); }
  void AddTopCard(Card& card) { AddOnce(topCards, card); }
  void RemoveBottomCard(const Card& card) { Remove(bottomCards, card); }
  void RemoveTopCard(const Card& card) { Remove(topCards, card); }
  int GetBottomCardCount() const { return static_cast<int>(bottomCards.size()); }
  int GetTopCardCount() const { return static_cast<int>(topCards.size()); }
  Card& GetBottomCard(int position) const { return *bottomCards.at(position); }
  Cards GetBottomCards() const { return bottomCards; }
  const Cards& BottomCards() const { return bottomCards; }
  const Cards& TopCards() const { return topCards; }

  // These forward to the ability (see ICardAbility), and do nothing without one.
  void UpdateCard();
  void UpdateCardBeforeAnimation();
  void UpdateCardAfterAnimation();
  void UpdateCardPerTurn();
  void UpdateUseHammerItem();
  void ShowAbilityAnimation();
  void UpdateVisibleCard(bool isVisible);
  void ForgetCard(const Card& other);
  void Animation(CardsAction OnStart, CardsAction OnComplete);
  void Animation(Vec3 targetPos, Vec3 targetScale, Action OnStart, Action OnComplete);
  void Animation(Vec3 target, Quat rotation, Action OnComplete);
  void Animation(Vec3 target, Card& targetCard, Action OnComplete);

  // Items.
  void UseHammerItem(bool isOn);
  void UseWaveItem(int cardNum, char cardShape, bool isChangeCard);

  // The card's own animations.
  void AnimationStart(int order, Action OnComplete);
  void SetVisibleWithAnimationRotation(bool isVisible);
  void AnimationShake();
  void KillAnimation();
  void CompleteAnimation();
  // The id of this card's tween of one kind: "move", "rotation", "shake"...
  std::string TweenId(std::string_view kind) const;
  // Ends the running animation of that kind and begins the next, during which the card ignores taps.
  Sequence BeginAnimation(std::string_view kind, Action OnComplete = {});
  // A blocked card ignores taps from a hit until the sweep has passed.
  void SetBeingHit(bool value);

  // Set by the template.
  Ref<BoxCollider> collider;
  Ref<Sprite> img_card;
  Ref<Sprite> img_ability;
  Ref<Label> behaviourTurn;
  Ref<Object> turn;
  Ref<Object> crab;
  Ref<Object> net;
  Ref<engine::Animator> cardBubbleAnimator;
  Ref<Object> parentMultiBarrier;
  std::vector<Ref<Object>> multiBarriers;
  Ref<Object> curtainInk;
  Ref<Object> curtain;
  Ref<engine::Animator> bomb;

  int CardAbility = BASE;
  int CardNumber = kNoRank;
  char CardShape = ' ';
  // Uncovered and face up, from the start of the flip.
  bool IsVisible = false;
  // Whether it shows its face rather than its back, as a test driver reads it.
  bool IsFaceUp() const;
  std::string originalMatrix;
  // Taps are ignored meanwhile.
  bool IsPlayingAnimation = false;
  // A tap has passed the collect rule. A barrier that survives the hit keeps the mark.
  bool willBeRemove = false;
  bool willBeMove = false;
  bool IsHintCard = false;
  // Taken or blown away, and only still on the board because its flight has not ended.
  bool isLeaving = false;
  Data::CardData CardData;
  // Shared, so that an ability outlives a callback of its own that replaces it.
  std::shared_ptr<ICardAbility> ability;
  // The partner that the link check chose.
  Ref<Card> linkCard;
  // What its take carries off with it (CardHandler::TakeAlong), which leaves the board when it does.
  Cards takenAlong;

 private:
  void OnPointerDown(const engine::PointerEvent&) override;
  void BeginAbility(int code);
  void ResetOverlayPlacement();
  void ShowOverlays();
  void TurnOver(float startTime, Action atEdge);
  void RefreshPlayingAnimation();

  Cards bottomCards;
  Cards topCards;
  // Column, row and layer.
  Vec3 index{0};
  Vec3 restPosition{0};
  float restAngle = 0;
  int inkCount = 0;
  bool isBeingHit = false;
  // ShowFace showed the face whatever lies on the card; its flips only change the picture until it is set up
  // again.
  bool isUnveiled = false;
};
