/*
 * Deals a level's stock from the card pool, keeps the open card with a history of the values it
 * has shown, and hands the cards back at the end. EnterGame comes first: the other methods rely on
 * the open card, the chance and the tableau list that it sets. A stock card is dealt only as a
 * joker or not, and gets its value when it is turned. The open card stays the same object while
 * takes and draws change its value, so StackCard must record the old value before each change for
 * ChangePrevCard to bring back.
 */
#include "board/stock/deck_handler.h"

#include "board/cards/card.h"
#include "board/cards/card_take.h"
#include "core/pool/tn_pool.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"

namespace {

constexpr Vec3 kHome{-1.3f, 2.5f, -0.1f};
// From the parent's origin.
constexpr float kOpenCardX = 2.3f;
constexpr float kCardStep = 0.5f;
constexpr float kDepthStep = 0.1f;

}  // namespace

const ClassTable& DeckHandler::Class() const {
  static const ClassTable table = Describe<DeckHandler>("DeckHandler", Component::Class())
                                      .Property("CardCount", &DeckHandler::GetCardCount)
                                      .Property("GetCardCount", &DeckHandler::GetCardCount)
                                      .Property("OpenRank", &DeckHandler::OpenRank)
                                      .Property("OpenSuit", &DeckHandler::OpenSuit)
                                      .Property("CarddeckChancePercent", &DeckHandler::CarddeckChancePercent)
                                      .Property("isLock", &DeckHandler::isLock)
                                      .Property("IsPlayingAnimation", &DeckHandler::IsPlayingAnimation)
                                      .Property("AnimationCount", &DeckHandler::AnimationCount);
  return table;
}

void DeckHandler::Init() {
  if (!collider) collider = GetObject().GetOrAdd<BoxCollider>();
}

// The stock fans out to the left, each card behind the one before.
Vec3 DeckHandler::StockPlace(int index, int count) {
  // With 20 cards, card 0 stands at (0, 0, -2) and card 19 at (-9.5, 0, -0.1), so the next card to
  // turn has the lowest depth.
  return {-kCardStep * index, 0, kDepthStep * (index - count)};
}

void DeckHandler::EnterGame(const Data::Level& levelData, const Cards& uncoveredCards) {
  // LeaveGame also clears visibleCardList, so it must run before the new list is set, and the list
  // must be set before CreateCard, which values the open card by it.
  LeaveGame();
  AnimationCount = 0;
  isLock = IsPlayingAnimation = false;
  GetTransform().SetLocalPosition(kHome);
  GetTransform().SetLocalScale(1);
  visibleCardList = &uncoveredCards;
  CreateCard(levelData);
  FitTapArea();
}

void DeckHandler::CreateCard(const Data::Level& levelData) {
  const int base = levelData.carddeckChancePercent;
  carddeckChancePercent = base;
  // Each rule starts from the level's base and overwrites what an earlier one set. Nothing adds
  // up: the last rule that has an answer wins.
  WelcomeBackDeckChance(base);
  ContinueusFailDeckChance(base);
  ContinueusSuccessDeckChance(base);
  ContinueusPlayDeckChance(base);

  const int jokerIndex = ChooseJokerIndex(levelData);
  for (int i = 0; i < levelData.carddeckcount; ++i) {
    Deck* deck = TakeFromPool(i == jokerIndex, StockPlace(i, levelData.carddeckcount));
    if (!deck) continue;
    deck->GetObject().SetActive(false);
    if (i == 0) {
      // The open card is valued at the level's plain base, not the adjusted chance, and stays out
      // of the stock: a carddeckcount of 20 leaves 19 cards to draw.
      SetCurrentDeck(*deck, base);
    } else {
      deckList.emplace_back(deck);
    }
  }
}

Deck* DeckHandler::TakeFromPool(bool isJoker, Vec3 localPosition) {
  Deck* deck = TNPool::GetItem<Deck>(Deck::kPoolItem, &GetObject());
  if (!deck) return nullptr;
  deck->Init(isJoker);
  deck->GetTransform().SetLocalPosition(localPosition);
  deck->GetTransform().SetLocalEulerAngles(Vec3(0));
  deck->GetTransform().SetLocalScale(1);
  return deck;
}

void DeckHandler::SetCurrentDeck(Deck& deck, int chancePercent) {
  CurrentDeck = deck;
  GiveValue(deck, chancePercent);
  std::erase(deckList, CurrentDeck);
  // The handler's home is at x -1.3, so this gives 1.3 + 2.3 = 3.6 in its own frame, which is 2.3
  // from the parent's origin. That holds for a negative x and a scale of 1.
  deck.GetTransform().SetLocalPosition({std::abs(GetTransform().LocalPosition().x) + kOpenCardX, 0, 0});
}

void DeckHandler::GiveValue(Deck& deck, int chancePercent) {
  MakeChanceCardList();
  deck.SetCard(chancePercent, chanceCardList);
}

void DeckHandler::MakeChanceCardList() {
  // Copied afresh for each value given, so that it follows the tableau, and so that dropping the
  // link cards leaves the tableau's own list whole.
  chanceCardList = visibleCardList ? *visibleCardList : Cards();
  std::erase_if(chanceCardList, [](const Ref<Card>& card) { return card->IsLinkCard(); });
}

void DeckHandler::LeaveGame() {
  StopAllRoutines();
  Tweens::Kill(*this);
  // Routines and tweens are stopped by now, as their callbacks use these cards. The fields are
  // emptied before the cards go back to the pool, so none of them still names a returned card.
  std::vector<Ref<Deck>> held = std::exchange(deckList, {});
  held.push_back(std::exchange(CurrentDeck, nullptr));
  held.push_back(std::exchange(undoneCard, nullptr));
  for (const Ref<Deck>& deck : held) {
    if (deck) TNPool::Abandon(deck->GetObject());
  }
  chanceCardList.clear();
  collectStack.clear();
  moveToDeckList.clear();
  visibleCardList = nullptr;
}

void DeckHandler::AddCard(int count) {
  for (int i = 0; i < count; ++i) {
    // GetCardCount grows as cards are added, so each takes the next place to the left, and a card
    // the pool cannot supply leaves no gap.
    const Vec3 place{StockPlace(GetCardCount(), count).x, 0, StockPlace(i, count).z};
    if (Deck* deck = TakeFromPool(false, place)) deckList.emplace_back(deck);
  }
  FitTapArea();
}

// In the handler's own frame, so that it still fits when the scene scales and moves the stock.
void DeckHandler::FitTapArea() {
  if (!collider) return;
  Rect area;
  for (int i = 0; i < std::min(GetCardCount(), 2); ++i) {
    const Deck& deck = GetDeckCard(i);
    area = area.Union(Rect::Around(deck.GetTransform().LocalPosition(), deck.img_card->Size()));
  }
  // One step in front of card 0: in a settled stock of 19 that card lies at -1.9 and the collider
  // at -2.
  collider->center = {area.Center(), -kDepthStep * (GetCardCount() + 1)};
  collider->size = {area.Size(), 0};
}

Rect DeckHandler::GetDeckBound(int count) const {
  Rect bounds = Rect::Around(GetTransform().Position(), Vec2(0));
  for (int i = 0; i < std::min(count, GetCardCount()); ++i) bounds = bounds.Union(GetDeckCard(i).GetBounds());
  return bounds;
}

bool DeckHandler::CanCollectCard(Card& selectedCard) {
  if (!CurrentDeck || !visibleCardList) return false;
  const bool fits = DecideTake(selectedCard, *CurrentDeck, *visibleCardList).isAllowed;
  // More than a question: a card that fits is marked here as about to go.
  if (fits) selectedCard.willBeRemove = true;
  return fits;
}

void DeckHandler::UpdateDeckInfo(const Card& card) {
  if (!card.IsRemoveCard()) return;
  // Must precede the change, since it records the value that the open card still has.
  StackCard();
  CurrentDeck->ChangeCardInfo(card.CardShape, card.CardNumber);
}

void DeckHandler::UpdateDeck(const Card& card, bool isRemove) {
  isRemove ? CurrentDeck->ChangeCardImage(card.CardShape, card.CardNumber) : ChangePrevCard();
}

// A joker that has been covered never returns.
void DeckHandler::StackCard() {
  if (CurrentDeck->Type() != Deck::DECKTYPE::NORMAL) return;
  collectStack.push_back({CurrentDeck->CardNumber, CurrentDeck->CardShape});
}

void DeckHandler::ChangePrevCard() {
  if (collectStack.empty()) {
    CurrentDeck->Init(false);
    return GiveValue(*CurrentDeck, carddeckChancePercent);
  }
  CurrentDeck->ChangeCard(collectStack.back().cardShape, collectStack.back().cardNumber);
  collectStack.pop_back();
}
