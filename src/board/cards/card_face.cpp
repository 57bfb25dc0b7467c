// What a card shows: its face or its back, the overlays of its ability, and ink.

#include "board/cards/card.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/effects/animator.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace {

constexpr float kFaceDownScale = 0.95f;
constexpr Color kInkTint = Color::Bytes(221, 202, 234);

}  // namespace

// Hides whatever ShowOverlays can show and leaves the sprite of the card alone. It serves both a
// card that turns face down and one that changes its kind.
void Card::Init() {
  // The count goes with the ink picture. If 2 were left over, the next SetCurtainImage(false)
  // would make it 1 and ink the card again.
  inkCount = 0;
  for (const Ref<Object>& overlay : {net, curtain, turn, crab, parentMultiBarrier, curtainInk}) {
    overlay->SetActive(false);
  }
  img_ability->GetObject().SetActive(false);
  bomb->GetObject().SetActive(false);
  cardBubbleAnimator->SetEnabled(false);
  img_card->SetColor(kWhite);
}

void Card::ResetOverlayPlacement() {
  img_card->GetObject().SetActive(true);
  img_card->GetTransform().SetLocalPosition(Vec3(0));
  img_card->GetTransform().SetLocalScale(1);
  img_card->GetTransform().SetLocalEulerAngles(Vec3(0));
  img_ability->GetTransform().SetLocalScale(1);
  // Just in front of the face, and well within the 0.5 that separates two layers.
  img_ability->GetTransform().SetLocalPosition({0, 0, -0.1f});
}

void Card::SetVisible(bool isVisible) {
  IsVisible = isVisible;
  img_card->SetSprite(isVisible ? FaceSprite(CardNumber, CardShape) : kBackSprite);
  GetTransform().SetLocalScale(isVisible ? 1 : kFaceDownScale);
  isVisible ? ShowOverlays() : Init();
}

// Only switches overlays on. Those of a former kind must already be hidden, which BeginAbility
// sees to through Init.
void Card::ShowOverlays() {
  const auto show = [](auto&... overlays) { (overlays.SetActive(true), ...); };
  Object& picture = img_ability->GetObject();
  switch (CardAbility) {
    case RANDOM:
      return show(picture, *turn);
    case MOVE:
      cardBubbleAnimator->SetEnabled(true);
      return show(picture, *turn);
    case LINK1:
      return show(picture, *net);
    case LINK2:
      return show(picture, *crab);
    case MULTIBARRIER:
      // Shows the parent alone; UpdateMultiBarrierImage decides which layers under it are on.
      return show(*parentMultiBarrier);
    case CURTAIN:
      return show(*curtain);
    case BOMB:
      return show(picture, bomb->GetObject());
    default:
      // Seaweed, and any kind that shows only the picture of its row.
      if (!KindPicture().empty()) show(picture);
      return;
  }
}

// Writes the sprite directly instead of calling SetVisible, so scale and overlays stay as they
// were. CardHandler::CopyToEmptyCard calls SetBaseAbility beforehand, which hides the overlays.
void Card::ChangeJokerCard() {
  CardShape = kJokerSuit;
  CardNumber = kNoRank;
  IsVisible = true;
  img_card->SetSprite(kJokerSprite);
}

// Reads the sprite, because IsVisible can differ from it: ShowFace shows the face of covered
// cards, and a flip sets IsVisible before the picture changes.
bool Card::IsFaceUp() const { return img_card->SpriteName() != kBackSprite; }

void Card::ShowFace() {
  isUnveiled = true;
  img_card->SetSprite(FaceSprite(CardNumber, CardShape));
  // IsVisible is left alone, so a covered card keeps its smaller scale and stays out of reach
  // though its face shows.
  GetTransform().SetLocalScale(IsVisible ? 1 : kFaceDownScale);
}

void Card::SetCardActive(bool isActive) {
  img_card->GetObject().SetActive(isActive);
  if (CardAbility == RANDOM || CardAbility == MOVE) turn->SetActive(isActive);
}

bool Card::IsInkedCard() const { return curtainInk->IsActiveSelf(); }

void Card::SetCurtainImage(bool isOn) {
  // Several curtains may ink one card. With two of them, the first to go takes the count from 2 to
  // 1 and the ink stays. The floor of 0 absorbs a removal that comes after Init has cleared the
  // count.
  inkCount = std::max(inkCount + (isOn ? 1 : -1), 0);
  const bool isInked = inkCount > 0;
  curtainInk->SetActive(isInked);
  img_card->SetColor(isInked ? kInkTint : kWhite);
  if (isInked) TNSoundHelper::Play("ink");
}

void Card::SetAbilityImage(std::string_view spriteName) { img_ability->SetSprite(spriteName); }

std::string_view Card::KindPicture() const {
  const Data::CardKind* kind = Data::FindKind(CardAbility);
  return kind ? kind->art : std::string_view();
}

void Card::UpdateMultiBarrierImage(int count) {
  // A count of 2 shows layers 0 and 1 and hides the rest; a count above the number of layers shows
  // them all.
  for (int layer = 0; layer < std::ssize(multiBarriers); ++layer)
    multiBarriers[layer]->SetActive(layer < count);
}

Label& Card::TextTurn() const { return *behaviourTurn; }

Rect Card::GetBounds() const {
  // Starts from an empty rectangle at the card's position, so that point is always part of the
  // result.
  return Rect::Around(GetTransform().Position(), Vec2(0)).Union(img_card->Bounds());
}
