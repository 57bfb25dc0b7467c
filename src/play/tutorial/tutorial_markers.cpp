// What a lesson shows: markers, the frame in the dark background, and texts.

#include "board/cards/card_handler.h"
#include "board/cards/card_take.h"
#include "board/hints/card_hint.h"
#include "board/hints/card_hint_handler.h"
#include "board/stock/deck_handler.h"
#include "core/pool/tn_pool.h"
#include "engine/render/screen.h"
#include "engine/render/veil.h"
#include "engine/text/label.h"
#include "play/tutorial/tutorial_handler.h"

namespace {

constexpr float kMarkerLead = 10;
constexpr float kMaskDepth = 0.5f;
constexpr Color kInk = Color::Hex(0x12315a);
// How far the hand hangs below what it points at.
constexpr float kHandReach = 3.4f;

}  // namespace

void TutorialHandler::SetHintScale(Vec3 scale) { hintScale = scale; }

std::vector<Object*> TutorialHandler::Marked() const {
  std::vector<Object*> marked;
  marked.reserve(hints.size());
  for (const Hint& hint : hints) marked.push_back(&hint.target->GetObject());
  return marked;
}

void TutorialHandler::Mark(Transform& target) {
  auto* marker = TNPool::GetItem<CardHint>(CardHintHandler::kMarkerItem, &parentCardHint->GetObject());
  // With no marker from the pool no hint is added, so callers that test hints.empty() go on as if
  // there were nothing to point at.
  if (!marker) return;
  marker->SetRound(jokerTrans == &target);
  hints.push_back({marker->GetObject(), target});
  FollowTargets();
}

Card* TutorialHandler::FindUncovered(const std::function<bool(const Card&)>& matches) {
  for (const Ref<Card>& card : CardHandler::Instance().VisibleCardList()) {
    if (matches(*card)) return card.Get();
  }
  return nullptr;
}

Card* TutorialHandler::FindUncovered(Card::CARD_ABILITY ability) {
  return FindUncovered([ability](const Card& card) { return card.CardAbility == ability; });
}

Cards TutorialHandler::CardsToPointAt() {
  const OpenCard open = TakeValue(*DeckHandler::Instance().CurrentDeck);
  Cards cards = CardHandler::Instance().VisibleCardList();
  // An empty result matters to the callers: the idle hint then turns to the stock, and the joker
  // lesson may take the player to be stuck.
  std::erase_if(cards, [&](const Ref<Card>& card) { return !IsPointedAtByLesson(TakeValue(*card), open); });
  return cards;
}

void TutorialHandler::MarkAndRaise(Card& card) {
  card.GetTransform().SetLocalZ(kRaisedDepth);
  Mark(card.GetTransform());
}

void TutorialHandler::RemoveHints() {
  for (const Hint& hint : std::exchange(hints, {})) {
    if (hint.marker) TNPool::Abandon(*hint.marker);
  }
  // FollowTargets shows the hand again as soon as there is a marker.
  hand->SetActive(false);
}

void TutorialHandler::Frame(Deck& deck) {
  framed = deck;
  deckMask->GetObject().SetActive(true);
  FollowTargets();
}

void TutorialHandler::HideMasks() {
  framed = nullptr;
  mask->GetObject().SetActive(false);
  deckMask->GetObject().SetActive(false);
}

void TutorialHandler::ShowBeside(Object& part, Transform& target, Vec2 offset) {
  // A part keeps one target: an older entry would also set its place in each frame. Hiding a part
  // leaves its entry here until Init clears the list.
  std::erase_if(attachments, [&](const Attachment& old) { return old.part == &part.GetTransform(); });
  attachments.push_back({part.GetTransform(), target, offset});
  part.SetActive(true);
  FollowTargets();
}

// In every frame, because cards turn and change places, and the window may be resized under a lesson.
void TutorialHandler::FollowTargets() {
  for (const auto& [part, target, offset] : attachments) {
    part->SetPosition({Vec2(target->Position()) + offset, part->Position().z});
  }
  if (framed) {
    deckMask->GetTransform().SetPosition(framed->GetTransform().Position());
    // This comes after SetPosition, which has just given the mask the z of the framed deck card.
    deckMask->GetTransform().SetLocalZ(kMaskDepth);
    deckMask->size = framed->GetBounds().Size();
  }
  if (hints.empty()) return;
  // A smaller z is nearer. At rest the lead is -0.1 - 10 = -10.1; while the first undo lesson
  // holds the parent at 5, it is 5 - 10 = -5.
  const Vec3 lead(0, 0, parentCardHint->LocalPosition().z - kMarkerLead);
  for (const auto& [marker, target] : hints) {
    Transform& place = marker->GetTransform();
    place.SetPosition(target->Position() + lead);
    place.SetLocalEulerAngles({0, 0, target->LocalEulerAngles().z});
    // The marker hangs under parentCardHint, so that scale is divided out: a target at 1.2 under a
    // parent at 0.8 gives 1.5, which shows as 1.2 again.
    place.SetLocalScale(target->WorldScale() / parentCardHint->WorldScale());
  }
  hand->SetActive(true);
  // Where a lesson offers OK, its card is only on show and may well refuse a tap.
  const Object& next = IsBlockButton() && btnOK->IsActiveSelf() ? *btnOK : *hints.front().marker;
  Vec3 pointedAt = next.GetTransform().Position() - Vec3(0, 0, 1);
  // Keeps the hand in view at the bottom: in a view 20 high the lowest y is 3.4 - 10 = -6.6, so a
  // target at -8 gets the hand at -6.6.
  pointedAt.y = std::max(pointedAt.y, kHandReach - engine::Screen::ViewSize().y / 2);
  hand->GetTransform().SetPosition(pointedAt);
}

void TutorialHandler::ShowMainText(std::string text, Vec2 localPosition, Color color) {
  engine::TextStyle style = mainText->Style();
  style.color = color;
  // Black text gets a white outline and any other colour the dark one, so that the letters stand
  // out from what is behind them.
  style.outlineColor = color == kBlack ? kWhite : kInk;
  mainText->SetStyle(style);
  mainText->SetText(std::move(text));
  mainText->GetTransform().SetLocalPosition({localPosition, -1});
  mainText->GetObject().SetActive(true);
}

// A lesson can be skipped by a player who has seen it before.
void TutorialHandler::SetUpPanel() {
  btnSkip->SetActive(IsShown(TutorialKey()));
  btnOK->SetActive(false);
}
