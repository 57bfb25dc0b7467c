/*
 * Carries a stock card from blank to turned, through an undo, and back to the pool. Init blanks it
 * and sets whether it will be a joker; SetCard or ChangeCard gives it a value, and ShowValue then
 * brings the joker flag, the picture and the shine in line with deckType. SetUndoCard has to store
 * a value before SetCardToUndo can bring it back. Chance comes from PlayState's source, so an
 * added or dropped draw here shifts the later ones.
 */
#include "board/stock/deck.h"

#include "board/cards/card.h"
#include "board/play_state.h"
#include "board/rules/chance.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/render/opacity.h"
#include "engine/render/sprite.h"

namespace {

int DrawStockRank(Random& random, bool isLucky, const Cards& targets) {
  // Without a listed card even a lucky roll ends in a free draw.
  if (!isLucky || targets.empty()) return DrawRank(random);
  // Two draws, first the card and then the side: a listed king gives a queen or an ace.
  return DrawNeighbour(random, DrawFrom(random, targets)->CardNumber);
}

}  // namespace

const ClassTable& Deck::Class() const {
  static const ClassTable table = Describe<Deck>("Deck", TNRecycler::Class())
                                      .Property("CardNumber", &Deck::CardNumber)
                                      .Property("CardShape", &Deck::CardShape)
                                      .Property("Type", &Deck::Type)
                                      .Property("IsJoker", &Deck::IsJoker)
                                      .Property("IsUndoCard", &Deck::IsUndoCard);
  return table;
}

// As a card of the board: one that is back in the pool reads blank.
void Deck::Release() {
  // Both animations below name the transform as their target, which is how they are found here. It
  // comes first, so that none goes on moving a card that has been reset.
  Tweens::Kill(GetTransform());
  GetTransform().SetLocalScale(1);
  Init(false);
  TNRecycler::Release();
}

void Deck::Init(bool willBeJoker) {
  deckType = undoType = DECKTYPE::NORMAL;
  CardNumber = undoCardNumber = kNoRank;
  undoCardShape = ' ';
  isUndoCard = false;
  isJoker = willBeJoker;
  img_card->SetColor(kWhite);
  // BonusAnimationStart leaves the alpha at 0, and a reused card would stay invisible.
  GetObject().GetOrAdd<engine::Opacity>().alpha = 1;
  ChangeHide();
}

// A rank that a lesson has preset stays.
void Deck::SetCard(int chancePercent, const Cards& visibleCardList) {
  // ShowValue reads deckType and overwrites isJoker from it, so a joker announced by Init or
  // SetJoker has to be carried over first.
  deckType = isJoker ? DECKTYPE::JOKER : DECKTYPE::NORMAL;
  if (!isJoker) {
    Random& random = PlayState::Chance();
    // Rolled for a preset rank too; only the draws for the rank itself are then left out.
    const bool isLucky = Roll(random, chancePercent);
    if (CardNumber == kNoRank) CardNumber = DrawStockRank(random, isLucky, visibleCardList);
    CardShape = DrawSuit(random);
  }
  ShowValue();
}

void Deck::ShowValue() {
  isJoker = deckType == DECKTYPE::JOKER;
  img_card->SetSprite(isJoker ? kJokerSprite : FaceSprite(CardNumber, CardShape));
  SetCardShine(isJoker);
}

void Deck::ChangeCard(const Deck& deck, bool isJokerSound) {
  deckType = deck.deckType;
  CardNumber = deck.CardNumber;
  CardShape = deck.CardShape;
  ShowValue();
  if (isJoker && isJokerSound) TNSoundHelper::Play("joker_show");
}

void Deck::ChangeCard(char cardShape, int cardNumber) {
  ChangeCardInfo(cardShape, cardNumber);
  ShowValue();
}

// isJoker and the shine stay as they are. After a joker, Type already says NORMAL while IsJoker is
// still true, until ChangeCardImage or ShowValue catches up.
void Deck::ChangeCardInfo(char cardShape, int cardNumber) {
  deckType = DECKTYPE::NORMAL;
  CardShape = cardShape;
  CardNumber = cardNumber;
}

void Deck::ChangeCardImage(char cardShape, int cardNumber) {
  isJoker = false;
  img_card->SetSprite(FaceSprite(cardNumber, cardShape));
  SetCardShine(false);
}

void Deck::ChangeHide() {
  img_card->SetSprite(kBackSprite);
  SetCardShine(false);
}

void Deck::SetUndoCard() {
  undoType = deckType;
  undoCardNumber = CardNumber;
  undoCardShape = CardShape;
  isUndoCard = true;
}

void Deck::SetCardToUndo() {
  deckType = undoType;
  CardNumber = undoCardNumber;
  CardShape = undoCardShape;
  isUndoCard = false;
  ShowValue();
  // Has to follow ShowValue, which lights the shine of a joker.
  SetCardShine(false);
}

void Deck::SetCardShine(bool isOn) { cardShine->SetActive(isOn); }

Rect Deck::GetBounds() const {
  // The empty rectangle keeps the card's own position within the bounds, wherever the picture
  // lies.
  return Rect::Around(GetTransform().Position(), Vec2(0)).Union(img_card->Bounds());
}

void Deck::AnimationStart(int order, Action OnComplete, float value) {
  Transform& transform = GetTransform();
  const std::string id = fmt::format("{}_move", InstanceId());
  // An earlier drop is brought to its end before the target is read; a position read in mid-drop
  // would become the card's resting place.
  Tweens::Complete(id);
  const Vec3 target = transform.LocalPosition();
  transform.SetLocalY(-10);
  GetObject().SetActive(true);
  // Order 4 with a value of 2 starts after 0.4 seconds.
  Sequence(*this)
      .Insert(order * 0.05f * value, tween::LocalMove(transform, target, 0.5f).SetEase(Ease::OutBack))
      .AppendCallback([] { TNSoundHelper::Play("card_add"); })
      .SetId(id)
      .SetTarget(transform)
      .OnComplete(std::move(OnComplete));
}

// The shadow and the shine fade with the picture.
void Deck::BonusAnimationStart(float duration) {
  Transform& transform = GetTransform();
  auto& opacity = GetObject().GetOrAdd<engine::Opacity>();
  // The fade begins once the rise is over, so the whole takes `duration` plus 0.2 seconds. The
  // card is then only switched off, not released to the pool.
  Sequence(*this)
      .Append(tween::MoveY(transform, transform.Position().y + 3, duration))
      .Append(tween::Between(*this, 1, 0, 0.2f, [&opacity](float alpha) { opacity.alpha = alpha; }))
      .SetTarget(transform)
      .OnComplete([this] { GetObject().SetActive(false); });
}
