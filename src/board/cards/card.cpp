/*
 * Sets a card up for its place and its kind, and passes calls on to the ability object that the
 * kind selects. SetIndex clears the marks and links of the card's last use and reads its rest pose
 * from the matrix string. SetAbility, SetBaseAbility and SetBombAbility each go through
 * BeginAbility, which records the kind and hides all overlays, and then install the ability.
 * SetVisible draws the outcome, so a change of value, or of a kind with overlays, shows only once
 * it has run.
 */
#include "board/cards/card.h"

#include "board/abilities/barrier_card_ability.h"
#include "board/abilities/bomb_card_ability.h"
#include "board/abilities/curtain_card_ability.h"
#include "board/abilities/link_card_ability.h"
#include "board/abilities/move_card_ability.h"
#include "board/abilities/random_card_ability.h"
#include "board/play_state.h"
#include "board/rules/chance.h"
#include "core/data/format/matrix_extensions.h"
#include "engine/input/box_collider.h"

namespace {

// Goes by card.CardAbility and not by data.cardAbility, because SetAbility may have turned the
// recorded kind into BASE. The kind must therefore be set on the card before this runs; the data
// supplies only the numbers.
std::shared_ptr<ICardAbility> MakeAbility(Card& card, const Data::CardData& data) {
  switch (card.CardAbility) {
    case Card::BARRIER:
      return std::make_shared<BarrierCardAbility>();
    case Card::RANDOM:
      return std::make_shared<RandomCardAbility>(card, data.moveTurn, data.randomChancePercent);
    case Card::MOVE:
      return std::make_shared<MoveCardAbility>(card, data.moveTurn);
    case Card::LINK1:
    case Card::LINK2:
      return std::make_shared<LinkCardAbility>();
    case Card::MULTIBARRIER:
      return std::make_shared<MultiBarrierCardAbility>(card, data.moveTurn);
    case Card::CURTAIN:
      return std::make_shared<CurtainCardAbility>(card, *card.curtain);
    default:
      // A kind without a class of its own leaves as a plain card does.
      return std::make_shared<BaseCardAbility>();
  }
}

}  // namespace

const ClassTable& Card::Class() const {
  static const ClassTable table = Describe<Card>("Card", TNRecycler::Class())
                                      .Property("CardNumber", &Card::CardNumber)
                                      .Property("CardShape", &Card::CardShape)
                                      .Property("CardAbility", &Card::CardAbility)
                                      .Property("GetIndex", &Card::GetIndex)
                                      .Property("IsVisible", &Card::IsVisible)
                                      .Property("IsFaceUp", &Card::IsFaceUp)
                                      .Property("IsInkedCard", &Card::IsInkedCard)
                                      .Property("IsLinkCard", &Card::IsLinkCard)
                                      .Property("IsRemoveCard", &Card::IsRemoveCard)
                                      .Property("GetTopCardCount", &Card::GetTopCardCount)
                                      .Property("GetBottomCardCount", &Card::GetBottomCardCount)
                                      .Property("willBeRemove", &Card::willBeRemove)
                                      .Property("willBeMove", &Card::willBeMove)
                                      .Property("originalMatrix", &Card::originalMatrix)
                                      .Property("IsHintCard", &Card::IsHintCard)
                                      .Property("IsPlayingAnimation", &Card::IsPlayingAnimation);
  return table;
}

// A card back in the pool lies hidden where it left the board, and an undo may bring back another in its
// place. It reads as no card of no kind, face down, so that a test driver that finds it sees what the screen
// shows.
void Card::Release() {
  // The tweens end first. The middle of a flip calls SetVisible, which would otherwise turn up a
  // card that already lies in the pool.
  Tweens::Kill(GetTransform());
  ResetOverlayPlacement();
  bottomCards.clear();
  topCards.clear();
  ability = nullptr;
  linkCard = nullptr;
  takenAlong.clear();
  CardNumber = kNoRank;
  CardShape = ' ';
  CardAbility = BASE;
  // Also hides every overlay and clears the ink, through Init.
  SetVisible(false);
  TNRecycler::Release();
}

void Card::OnPointerDown(const engine::PointerEvent&) {
  if (IsPlayingAnimation) return;
  const bool isItemArmed = *PlayState::UsingItem != PlayState::ITEM::NONE;
  (isItemArmed ? OnMouseDownEventForItem : OnMouseDownEvent).Raise(*this);
}

void Card::SetIndex(Vec3 cell, std::string matrix4x4) {
  // Release leaves marks such as isLeaving as they were, so they are cleared here. A card that
  // kept isLeaving would not be listed as uncovered by CardHandler::UpdateVisibleCardList.
  isUnveiled = IsPlayingAnimation = willBeRemove = willBeMove = IsHintCard = isLeaving = isBeingHit = false;
  bottomCards.clear();
  topCards.clear();
  collider->SetEnabled(true);
  index = cell;
  originalMatrix = std::move(matrix4x4);

  // A matrix that cannot be read counts as the identity, which puts the card at the board's
  // origin, unturned. Only x, y and the angle come from the matrix. The depth follows from the
  // layer: layer 1 rests at -2.1 and layer 3 at -3.1.
  const Mat4 matrix = MatrixExtensions::GetMatrix(originalMatrix).value_or(Mat4(1));
  restPosition = {Vec2(MatrixExtensions::ExtractPosition(matrix)), DepthOfLayer(cell.z)};
  restAngle = engine::ToEuler(MatrixExtensions::ExtractRotation(matrix)).z;
}

Data::Cell Card::GetCell() const {
  // The index is kept as floats, and the cast drops any fraction.
  return {static_cast<int>(index.x), static_cast<int>(index.y), static_cast<int>(index.z)};
}

void Card::SetCardNumber(int cardNum) {
  // The suit is drawn before the rank. The other order would give different cards from the same
  // run of random numbers.
  CardShape = DrawSuit(PlayState::Chance());
  CardNumber = cardNum == kNoRank ? DrawRank(PlayState::Chance()) : cardNum;
  // Turns the card face up as well, whichever way it lay.
  SetVisible(true);
}

void Card::ChangeCard(int cardNum, char cardShape) {
  CardNumber = cardNum;
  CardShape = cardShape;
  // Draws the same side again with the new value, so a card that lies face down keeps its back.
  SetVisible(IsVisible);
}

// A record cannot make a kind that only play makes, such as a bomb, which only SetBombAbility arms.
void Card::SetAbility(const Data::CardData& data) {
  linkCard = nullptr;
  takenAlong.clear();
  CardData = data;
  const Data::CardKind* kind = Data::FindKind(data.cardAbility);
  // A code without a row in the table is kept as it is, and MakeAbility gives it a plain ability
  // if it has no case for it.
  BeginAbility(kind && !kind->isStored ? BASE : data.cardAbility);
  ability = MakeAbility(*this, data);
}

void Card::SetBaseAbility() {
  // Init hides the overlays of the former kind, and a plain card has none to show, so no redraw
  // follows.
  BeginAbility(BASE);
  ability = std::make_shared<BaseCardAbility>();
}

void Card::SetBombAbility() {
  BeginAbility(BOMB);
  ability = std::make_shared<BombCardAbility>(*bomb);
  // BeginAbility has just hidden all overlays. On a card that is face up, this brings the bomb's
  // own into view.
  SetVisible(IsVisible);
}

// Every kind shows the picture of its row, unless ShowOverlays draws something of its own instead.
void Card::BeginAbility(int code) {
  // Has to be set before KindPicture is asked, which looks up the row by this code.
  CardAbility = code;
  Init();
  ResetOverlayPlacement();
  SetAbilityImage(KindPicture());
}

// A card without an ability counts as one that a take removes.
bool Card::IsRemoveCard() const { return !ability || ability->IsRemoveCard(); }

// Each forwarder holds the ability for the length of the call, which may replace it.

void Card::UpdateCard() {
  if (const auto held = ability) held->UpdateCard(*this);
}

void Card::UpdateCardBeforeAnimation() {
  if (const auto held = ability) held->UpdateCardBeforeAnimation(*this);
}

void Card::UpdateCardAfterAnimation() {
  if (const auto held = ability) held->UpdateCardAfterAnimation(*this);
}

void Card::UpdateCardPerTurn() {
  if (const auto held = ability) held->UpdateCardPerTurn(*this);
}

void Card::UpdateUseHammerItem() {
  if (const auto held = ability) held->UpdateUseHammerItem();
}

void Card::ShowAbilityAnimation() {
  if (const auto held = ability) held->ShowAnimation(*this);
}

void Card::UpdateVisibleCard(bool isVisible) {
  if (const auto held = ability) held->UpdateVisibleCard(isVisible);
}

void Card::ForgetCard(const Card& other) {
  if (const auto held = ability) held->ForgetCard(other);
}

// Without an ability neither callback runs. A caller that waits for OnComplete must have set an
// ability first, as CardHandler::UndoCard does.
void Card::Animation(CardsAction OnStart, CardsAction OnComplete) {
  if (const auto held = ability) held->Animation(*this, std::move(OnStart), std::move(OnComplete));
}

void Card::Animation(Vec3 targetPos, Vec3 targetScale, Action OnStart, Action OnComplete) {
  if (const auto held = ability) {
    held->Animation(*this, targetPos, targetScale, std::move(OnStart), std::move(OnComplete));
  }
}

void Card::Animation(Vec3 target, Quat rotation, Action OnComplete) {
  if (const auto held = ability) held->Animation(*this, target, rotation, std::move(OnComplete));
}

void Card::Animation(Vec3 target, Card& targetCard, Action OnComplete) {
  if (const auto held = ability) held->Animation(*this, target, targetCard, std::move(OnComplete));
}
