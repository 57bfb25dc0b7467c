/*
 * Keeps one card's rank, face, ability and cell, and turns the mouse and the keys into events and
 * turns. The cell must be set before the rank, since the tint that SetCard applies follows the
 * layer that SetIndex stored. The rank also flows back from the face: OnFaceChanged, bound in
 * Awake, reads it from the sprite's name. Update looks at the buttons first and then the keys,
 * because a press in CARD mode sets isClick, on which turning depends, and the release undoes what
 * the press did to the collider.
 */
#include "editor/objects/card.h"

#include "core/data/format/matrix_extensions.h"
#include "editor/objects/card_set.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

using engine::Input;
using engine::Key;

namespace EPrefab {
namespace {

constexpr std::array<Color, 3> layerColor{{{0, 1, 1}, {1, 0.92f, 0.016f}, {1, 0, 1}}};
constexpr float kFaceAlpha = 0.4f;
constexpr std::string_view kRandomFace = "card_joker";
constexpr std::string_view kSuits = "cdhs";
// Keeps a dragged card under the pointer, however fast that moves.
constexpr Vec2 kDraggedColliderSize{30};
// One click lasts several frames, and must not take a card in each of them.
constexpr double kRightRepeatDelay = 0.5;

}  // namespace

const ClassTable& Card::Class() const {
  static const ClassTable table = Describe<Card>("EPrefab::Card", Component::Class())
                                      .Property("cardNumber", &Card::cardNumber)
                                      .Property("cardAbility", &Card::cardAbility)
                                      .Property("moveTurn", &Card::moveTurn)
                                      .Property("randomChancePercent", &Card::randomChancePercent);
  return table;
}

void Card::Awake() {
  collider = GetObject().Get<BoxCollider>();
  bg->OnSpriteChanged.Add(*this, &Card::OnFaceChanged);
}

void Card::SetCard(int rank) {
  cardNumber = rank;
  // Drops the stored links, so a caller that has them must put them in after this call.
  sBottomCards.clear();
  bg->SetSprite(rank == 0 ? std::string(kRandomFace)
                          : fmt::format("{}{}", rank, kSuits[Random::Shared().Below(kSuits.size())]));
  SetBGColor();
}

// Layers count from 1 and the three tints repeat: layer 1 takes entry 0, layer 3 entry 2, and
// layer 4 entry 0 again. Layer 0 is clamped to entry 0.
void Card::SetBGColor() {
  bg->SetColor(layerColor[std::max(index.z - 1, 0) % layerColor.size()].WithAlpha(kFaceAlpha));
}

// Cuts the suit letter off, so 12h gives 12. A name without a number before its last character
// leaves the rank as it was.
void Card::OnFaceChanged() {
  const std::string_view face = bg->SpriteName();
  cardNumber = face == kRandomFace ? 0 : text::ParseInt(face.substr(0, face.size() - 1)).value_or(cardNumber);
  underlay->SetSprite(cardNumber == 0 ? "" : face);
}

void Card::SetCardAbility(CARD_ABILITY value) {
  if (!Data::IsStoredKind(value)) return;
  cardKind = value;
  cardAbility = value;
  ability->GetObject().SetActive(value != CARD_ABILITY::BASE);
  ability->SetSprite(Data::KindOf(value).art);
}

void Card::SetIndex(Data::Cell cell) {
  isClick = isMoveWithChild = false;
  index = cell;
  GetObject().SetName(fmt::format("card_({}.0, {}.0, {}.0)", cell.x, cell.y, cell.z));
  layerText->SetText(std::to_string(cell.z));
}

Vec2 Card::GetSize() const { return bg->Size(); }

void Card::AddTopCard(Card& card) { AddOnce(topCards, card); }
void Card::RemoveTopCard(const Card& card) { std::erase(topCards, &card); }
void Card::AddBottomCard(Card& card) { AddOnce(bottomCards, card); }
void Card::RemoveBottomCard(const Card& card) { std::erase(bottomCards, &card); }

Data::CardData Card::ToRecord() const {
  std::vector<Data::Cell> below;
  below.reserve(bottomCards.size());
  for (const Ref<Card>& card : bottomCards) below.push_back(card->index);
  const Transform& place = MyTransform();
  const Mat4 matrix = MatrixExtensions::Compose(place.Position(), place.Rotation(), place.LocalScale());
  return {.x = index.x,
          .y = index.y,
          .z = index.z,
          .cardNumber = cardNumber,
          .cardAbility = cardAbility,
          .moveTurn = moveTurn,
          .randomChancePercent = randomChancePercent,
          .matrix4x4 = MatrixExtensions::ToText(matrix),
          .bottomCards = Data::FormatBottomCards(below)};
}

void Card::Update() {
  if (Input::IsHeld(Key::MOUSE_LEFT)) {
    HoldLeftButton();
  } else if (Input::WasReleased(Key::MOUSE_LEFT)) {
    // In either mode, since S may have been pressed in the middle of a drag.
    LetGo();
  } else if (Input::IsHeld(Key::MOUSE_RIGHT)) {
    HoldRightButton();
  }
  ReadKeys();
}

bool Card::IsHit() const { return collider == BoxCollider::At(Input::MousePosition()); }

void Card::HoldLeftButton() {
  const bool isHit = collider->IsEnabled() && IsHit();
  if (isHit) OnLeftMouseDownEvent.Raise(*this);
  if (!Input::WasPressed(Key::MOUSE_LEFT) || *EditChoices::editMode != EditChoices::EDIT_MODE::CARD) return;
  isClick = isHit;
  // Cards that were not hit lose their collider until the release, so the pointer cannot find them
  // while another card is dragged across.
  collider->SetEnabled(isHit);
  if (isHit) collider->size = Vec3(kDraggedColliderSize, 0);
}

// Runs for the cards that were missed too, since the press switched their colliders off.
void Card::LetGo() {
  collider->size = Vec3(kColliderSize, 0);
  collider->SetEnabled(true);
  isClick = false;
}

// A press at 10.0 s reports at once, then again in each frame from 10.5 s on while the button is
// held on the card. The time is noted even when the press misses, so a card that is uncovered by
// the first report waits as well.
void Card::HoldRightButton() {
  const bool isNewPress = Input::WasPressed(Key::MOUSE_RIGHT);
  if (isNewPress) rightPressTime = Clock::RealTime();
  const bool isDue = isNewPress || Clock::RealTime() - rightPressTime >= kRightRepeatDelay;
  if (isDue && IsHit()) OnRightMouseDownEvent.Raise(*this);
}

void Card::ReadKeys() {
  // The turn is one degree per frame, and Q wins when both keys are held.
  if (isClick && Input::IsHeld(Key::Q)) {
    TurnBy(1);
  } else if (isClick && Input::IsHeld(Key::E)) {
    TurnBy(-1);
  }
  // SetIndex drops the flag, and only a new press of W raises it again.
  if (Input::WasPressed(Key::W)) isMoveWithChild = true;
  if (Input::WasReleased(Key::W)) isMoveWithChild = false;
}

void Card::TurnBy(float degrees) {
  MyTransform().SetLocalEulerAngles({0, 0, MyTransform().LocalEulerAngles().z + degrees});
}

}  // namespace EPrefab
