/*
 * Tracks the cards that cover one grid cell and reports the pointer over it. A card enters the
 * lists of the four tiles it covers, but its index names just one of them as its anchor, so work
 * that is due once per card, such as destroying or hiding it, goes through AnchoredCards. Update
 * first settles whether the pointer is here, then raises the hover, button or exit events, which
 * all tiles share.
 */
#include "editor/objects/tile.h"

#include "editor/objects/card_set.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

using engine::Input;
using engine::Key;

namespace EPrefab {
namespace {

constexpr Color kRestingTint = kWhite.WithAlpha(0.5f);
constexpr Color kSelectedTint{1, 0.92f, 0.016f, 0.5f};

}  // namespace

const ClassTable& Tile::Class() const {
  static const ClassTable table = Describe<Tile>("EPrefab::Tile", Component::Class())
                                      .Property("isMouseHover", &Tile::isMouseHover)
                                      .Property("cardCount", &Tile::GetCardCount);
  return table;
}

void Tile::Awake() {
  collider = GetObject().Get<BoxCollider>();
  posText->GetObject().SetActive(false);
}

void Tile::SetInfo(int x, int y) {
  cardList.clear();
  posText->SetText(fmt::format("({0},{1})", x, y));
  vecPos = {x, y};
  ChangeState(false);
  isMouseHover = false;
}

void Tile::ChangeState(bool selected) { bg->SetColor(selected ? kSelectedTint : kRestingTint); }

void Tile::Init() {
  for (Card* card : AnchoredCards()) card->GetObject().Destroy();
  cardList.clear();
}

// An empty tile gives 0, so that a first card, placed one above, gets layer 1.
int Tile::GetHeightestLayerIndex() const {
  const Card* top = GetHeightestLayerCard();
  return top ? top->GetIndex().z : 0;
}

Card* Tile::GetHeightestLayerCard() const {
  const auto top =
      std::ranges::max_element(cardList, {}, [](const Ref<Card>& card) { return card->GetIndex().z; });
  return top == cardList.end() ? nullptr : top->Get();
}

void Tile::AddCard(Card& card) { AddOnce(cardList, card); }

std::vector<Card*> Tile::AnchoredCards() const {
  std::vector<Card*> anchored;
  for (const Ref<Card>& card : cardList) {
    if (card->GetIndex().x == vecPos.x && card->GetIndex().y == vecPos.y) anchored.push_back(card.Get());
  }
  return anchored;
}

void Tile::ShowCardInLayer(int layer) {
  for (Card* card : AnchoredCards()) card->GetObject().SetActive(layer == 0 || card->GetIndex().z == layer);
}

Vec2 Tile::GetSize() const { return bg->Size(); }

void Tile::Update() {
  // The old state is kept so that the exit event comes once, in the frame in which the pointer
  // leaves.
  const bool wasHovered = std::exchange(isMouseHover, IsUnderPointer());
  if (isMouseHover) {
    OnMouseOverEvent.Raise(*this);
    ReportButtons();
  } else if (wasHovered) {
    OnMouseExitEvent.Raise(*this);
  }
}

bool Tile::IsUnderPointer() const {
  const Vec2 mouse = Input::MousePosition();
  if (!collider->Contains(Camera::Showing(GetObject())->ScreenToWorld(mouse))) return false;
  const BoxCollider* front = BoxCollider::At(mouse);
  // A card in front lets the pointer through, while any other collider in front hides the tile.
  return front && (collider == front || front->GetObject().Get<Card>());
}

// Raises one event per frame at most, with presses ahead of releases and left ahead of right. A
// left press and a right release in the same frame report the press alone.
void Tile::ReportButtons() {
  if (Input::WasPressed(Key::MOUSE_LEFT)) {
    OnLeftMouseDownEvent.Raise(*this);
  } else if (Input::WasPressed(Key::MOUSE_RIGHT)) {
    OnRightMouseDownEvent.Raise(*this);
  } else if (Input::WasReleased(Key::MOUSE_LEFT)) {
    OnLeftMouseUpEvent.Raise(*this);
  } else if (Input::WasReleased(Key::MOUSE_RIGHT)) {
    OnRightMouseUpEvent.Raise(*this);
  }
}

}  // namespace EPrefab
