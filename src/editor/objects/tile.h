#pragma once

#include "editor/objects/card.h"

namespace EPrefab {

// One cell of the editor's grid, which knows the cards that are stacked on it. The pointer reaches it through
// those cards, so that more can be laid on top.
class Tile final : public Component {
 public:
  // OnMouseOverEvent is raised in every frame in which the pointer is on the tile.
  static inline Event<Tile&> OnMouseOverEvent, OnMouseExitEvent, OnLeftMouseDownEvent, OnRightMouseDownEvent,
      OnLeftMouseUpEvent, OnRightMouseUpEvent;

  const ClassTable& Class() const override;

  void SetInfo(int x, int y);
  void ChangeState(bool selected);
  // Destroys the cards that are anchored here, and forgets all others.
  void Init();

  // 0, and null, for an empty tile.
  int GetHeightestLayerIndex() const;
  Card* GetHeightestLayerCard() const;

  int GetCardCount() const { return static_cast<int>(cardList.size()); }
  Card& GetCard(int i) const { return *cardList.at(i); }
  void AddCard(Card& card);
  void RemoveCard(const Card& card) { std::erase(cardList, &card); }
  // The cards whose lower left tile this is, in the order in which they were placed.
  std::vector<Card*> AnchoredCards() const;
  // Layer 0 shows them all.
  void ShowCardInLayer(int layer);

  glm::ivec2 GetPosition() const { return vecPos; }
  Vec2 GetSize() const;

  Ref<Sprite> bg;
  Ref<Label> posText;

 private:
  void Awake() override;
  void Update() override;
  bool IsUnderPointer() const;
  void ReportButtons();

  glm::ivec2 vecPos{0};
  bool isMouseHover = false;
  // Every card that covers this tile.
  std::vector<Ref<Card>> cardList;
  Ref<BoxCollider> collider;
};

}  // namespace EPrefab
