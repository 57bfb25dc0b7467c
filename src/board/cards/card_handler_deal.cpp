// Building the tableau from a level's records, dropping it in, and clearing it away.

#include <map>

#include "board/board_lock.h"
#include "board/cards/card_handler.h"
#include "board/play_state.h"
#include "core/pool/tn_pool.h"

namespace {

// Both directions are recorded together: the bottom count tells when a waiting card has all its
// links, and the top count tells which cards start face down.
void LayOn(Card& top, Card& bottom) {
  top.AddBottomCard(bottom);
  bottom.AddTopCard(top);
}

}  // namespace

void CardHandler::EnterGame(const Data::Level& levelData) {
  // Clears the lists and the waiting links first, so that no cell of an earlier level can be
  // matched by the new records.
  LeaveGame();
  AnimationCount = 0;
  GetTransform().SetLocalScale(1);
  GetTransform().SetLocalPosition({0, 0, -0.1f});
  cardChancePercent = levelData.boardChancePercent;
  // Stock and tableau share one supply: 20 stock cards and 30 records fill it with 50. It must be
  // filled before the loop below, which draws from it for records without a number.
  burketCardList.Fill(levelData.carddeckcount + static_cast<int>(levelData.cards.size()));
  for (const Data::CardData& record : levelData.cards) CreateCard(record);
  // Has to wait for the whole loop, since a later record can still lay its card on an earlier one.
  TurnCoveredCardsDown();
}

Card* CardHandler::TakeFromPool(Vec3 cell, std::string matrix) {
  Card* card = TNPool::GetItem<Card>(Card::kPoolItem, &GetObject());
  if (!card) return nullptr;
  card->SetIndex(cell, std::move(matrix));
  card->GetTransform().SetLocalScale(1);
  card->GetTransform().SetLocalEulerAngles(Vec3(0));
  return card;
}

int CardHandler::GetRandomCardNumber() { return burketCardList.Draw(PlayState::Chance()); }

void CardHandler::CreateCard(const Data::CardData& record) {
  Card* card = TakeFromPool(Vec3(record.x, record.y, record.z), record.matrix4x4.String());
  if (!card) return;
  // A number of 0 or less asks for a draw; a fixed number leaves the supply untouched.
  card->SetCardNumber(record.cardNumber > 0 ? record.cardNumber : GetRandomCardNumber());
  card->SetAbility(record);
  card->SetVisible(true);
  card->GetTransform().SetLocalPosition(card->RestPosition());
  card->GetTransform().SetLocalEulerAngles({0, 0, card->RestAngle()});
  cardList.emplace_back(card);
  visibleCardList.emplace_back(card);
  // Records may name bottom cards that come later in the level. Say A names B and C, and only B
  // exists: A is laid on B, has 1 link of 2, and waits. When C is created, this call lays A on C,
  // the count reaches 2, and the entry is dropped.
  ResolvePendingLinks(*card);
  LinkBottomCards(*card, record.bottomCards);
}

void CardHandler::ResolvePendingLinks(Card& card) {
  for (const NotFindCardInfo& pending : notFindBottomCardList) {
    if (std::ranges::count(pending.bottomCards, card.GetCell()) > 0) LayOn(*pending.card, card);
  }
  std::erase_if(notFindBottomCardList, [](const NotFindCardInfo& pending) {
    return pending.card->GetBottomCardCount() == std::ssize(pending.bottomCards);
  });
}

void CardHandler::LinkBottomCards(Card& card, std::string_view text) {
  const std::vector<Data::Cell> cells = Data::ParseBottomCards(text);
  for (const Data::Cell& cell : cells) {
    const auto found = std::ranges::find(cardList, cell, [](const Ref<Card>& c) { return c->GetCell(); });
    if (found != cardList.end()) LayOn(card, **found);
  }
  if (card.GetBottomCardCount() < std::ssize(cells)) notFindBottomCardList.push_back({card, cells});
}

void CardHandler::TurnCoveredCardsDown() {
  // Walks the full list, because the visible one shrinks inside the loop.
  for (const Ref<Card>& card : cardList) {
    if (card->GetTopCardCount() == 0) continue;
    card->SetVisible(false);
    Remove(visibleCardList, *card);
  }
}

int CardHandler::AnimationStartProduction() {
  // The new order stays in cardList, and UseWaveItem later picks its cards in that order.
  std::ranges::stable_sort(cardList, {}, [](const Ref<Card>& card) { return card->GetCell().y; });
  std::map<int, Cards> rows;
  for (const Ref<Card>& card : cardList) rows[card->GetCell().y].push_back(card);

  int rowStart = 0, lastOrder = 0;
  for (auto& [y, row] : rows) {
    std::ranges::stable_sort(row, {}, [](const Ref<Card>& card) { return card->GetCell().x; });
    for (int place = 0; place < std::ssize(row); ++place) {
      lastOrder = rowStart + place;
      // Counted before the start, so that even a callback that came at once could not take the
      // count below zero.
      ++AnimationCount;
      row[place]->AnimationStart(lastOrder, [board = Ref(this)] { --board->AnimationCount; });
    }
    rowStart += static_cast<int>(rows.size());
  }
  // The order given to the last card started, or 0 for an empty tableau.
  return lastOrder;
}

void CardHandler::LeaveGame() {
  // Routines and tweens stop before the cards go back to the pool.
  StopAllRoutines();
  Tweens::Kill(*this);
  // An effect that is taken back early never calls back, so a lock that it holds, such as that of
  // ItemUseEffect, would otherwise stay.
  BoardLock::Reset();
  RemoveAllCard();
}

// Flying copies and effects are children of the board too, and go with the cards.
void CardHandler::RemoveAllCard() {
  for (Object* child : GetObject().Children()) {
    if (child->Get<TNRecycler>() && TNPool::IsOccupied(*child)) TNPool::Abandon(*child);
  }
  cardList.clear();
  visibleCardList.clear();
  willbeVisibleCards.clear();
  notFindBottomCardList.clear();
  historyStack.clear();
}
