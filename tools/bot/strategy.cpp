#include "bot/strategy.h"

#include "board/cards/card_take.h"

namespace bot {
namespace {

// About as far as a person looks ahead.
constexpr int kLongestPlan = 5;
constexpr int kWorthOfTake = 10;
constexpr int kWorthOfCardFreed = 3;
constexpr int kWorthOfCardLifted = 1;

int WorthOf(const Card& card) {
  int worth = kWorthOfTake;
  if (!card.IsRemoveCard()) return worth;
  for (const Ref<Card>& below : card.BottomCards()) {
    worth += below->GetTopCardCount() == 1 ? kWorthOfCardFreed : kWorthOfCardLifted;
  }
  return worth;
}

// `run` ends with the card that is tapped last. A hit on a blocked card spends the open card, so it ends a
// run.
int WorthOfRun(std::vector<const Card*>& run, const Cards& uncovered) {
  const Card& last = *run.back();
  int bestRest = 0;
  if (last.IsRemoveCard() && std::ssize(run) < kLongestPlan) {
    const OpenCard afterLast{.rank = last.CardNumber, .suit = last.CardShape};
    for (const Ref<Card>& next : uncovered) {
      if (!FitsWithoutHelp(TakeValue(*next), afterLast) || std::ranges::count(run, next.Get()) > 0) continue;
      run.push_back(next.Get());
      bestRest = std::max(bestRest, WorthOfRun(run, uncovered));
      run.pop_back();
    }
  }
  return WorthOf(last) + bestRest;
}

bool LeavesOpenCardAlone(const Ref<Card>& card) {
  return WayOfTaking(card->CardAbility) != TakeWay::OntoOpenCard;
}

}  // namespace

Card& ChooseCard(const Cards& playable, const Cards& uncovered) {
  if (const auto free = std::ranges::find_if(playable, LeavesOpenCardAlone); free != playable.end())
    return **free;
  return **std::ranges::max_element(playable, {}, [&](const Ref<Card>& card) {
    std::vector<const Card*> run{card.Get()};
    return WorthOfRun(run, uncovered);
  });
}

}  // namespace bot
