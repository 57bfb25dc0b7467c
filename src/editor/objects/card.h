#pragma once

#include "core/data/format/bottom_cards.h"
#include "editor/edit_choices.h"

namespace EPrefab {

// One card of the level that is being authored: its cell, rank and ability, and the cards above and below
// it. It reads the mouse and the keys itself, and leaves it to the scene what a press means.
class Card final : public Component {
 public:
  using CARD_ABILITY = EditChoices::CARD_ABILITY;

  static constexpr Vec2 kColliderSize{3, 4.5f};

  // Raised in every frame in which the button is held on the card.
  static inline Event<Card&> OnLeftMouseDownEvent, OnRightMouseDownEvent;

  const ClassTable& Class() const override;

  // 0 is a rank that is chosen at the deal.
  void SetCard(int rank);
  void SetBGColor();
  // An unknown value changes nothing.
  void SetCardAbility(CARD_ABILITY value);
  // For whoever has changed `cardKind`.
  void OnValidate() { SetCardAbility(cardKind); }
  void SetIndex(Data::Cell cell);
  Data::Cell GetIndex() const { return index; }
  Vec2 GetSize() const;
  Transform& MyTransform() const { return GetTransform(); }

  void AddTopCard(Card& card);
  void RemoveTopCard(const Card& card);
  int GetTopCardCount() const { return static_cast<int>(topCards.size()); }
  void AddBottomCard(Card& card);
  void RemoveBottomCard(const Card& card);
  Card& GetBottomCard(int i) const { return *bottomCards.at(i); }
  int GetBottomCardCount() const { return static_cast<int>(bottomCards.size()); }

  // The card as a level file holds it.
  Data::CardData ToRecord() const;

  Ref<Sprite> bg, ability;
  // Repeats a fixed rank under the translucent face, where a red one would be too faint to read.
  Ref<Sprite> underlay;
  Ref<Label> layerText;
  CARD_ABILITY cardKind = CARD_ABILITY::BASE;
  // Of a card that was read from a file: the cells that it lies on.
  std::string sBottomCards;
  // Pressed in CARD mode and not yet released.
  bool isClick = false;
  // W is held.
  bool isMoveWithChild = false;
  int cardNumber = 0;
  int cardAbility = 0;
  int moveTurn = 1;
  int randomChancePercent = 0;

 private:
  void Awake() override;
  void Update() override;

  bool IsHit() const;
  void HoldLeftButton();
  void LetGo();
  void HoldRightButton();
  void ReadKeys();
  void TurnBy(float degrees);
  void OnFaceChanged();

  std::vector<Ref<Card>> topCards, bottomCards;
  Data::Cell index;
  Ref<BoxCollider> collider;
  double rightPressTime = 0;
};

}  // namespace EPrefab
