// Applies the rules of rules/stock_chance.h to what the run knows about the player.

#include "board/play_state.h"
#include "board/rules/chance.h"
#include "board/rules/stock_chance.h"
#include "board/stock/deck_handler.h"
#include "core/startup/director.h"
#include "meta/stored_day.h"
#include "platform/core/context.h"
#include "platform/core/platform_context.h"

namespace {

// The last day moves on with each day of a streak, while the start stays put until a new streak
// begins, so the distance to the start gives the streak's length.
constexpr StoredDay kLastPlayDay("CONTINUEUS_LAST");
constexpr StoredDay kStreakStart("CONTINUEUS_START");

// A losing streak helps once in a run.
int LossesThatHelp() { return *Director::didContinueusChance ? 0 : *Director::continueusFailCount; }

void StartStreak() {
  kLastPlayDay.SetToday();
  kStreakStart.SetToday();
}

}  // namespace

// No answer from a rule leaves the percentage as the rules before it set it.
void DeckHandler::Adjust(std::optional<int> percent) {
  if (percent) carddeckChancePercent = *percent;
}

void DeckHandler::WelcomeBackDeckChance(int basePercent) {
  const auto& platform = Tarnwick::Context::TNPlatform();
  if (!platform || *Director::didWelcomebackChance) return;
  const int daysAway = (Clock::UtcNow() - platform->lastPlayed).WholeDays();
  Adjust(stock_chance::AfterAbsence(basePercent, daysAway));
}

void DeckHandler::ContinueusFailDeckChance(int basePercent) {
  Adjust(stock_chance::AfterLosses(basePercent, LossesThatHelp()));
}

void DeckHandler::ContinueusSuccessDeckChance(int basePercent) {
  Adjust(stock_chance::AfterWins(basePercent, *Director::continueusSuccessCount));
}

// Only the first deal of a day sees that the last one was yesterday.
void DeckHandler::ContinueusPlayDeckChance(int basePercent) {
  if (*Director::didContinueusPlayChance) return;
  const std::optional<int> daysSinceLast = kLastPlayDay.DaysAgo();
  // No stored day, or a gap of two days or more, begins a new streak without a bonus. Zero means
  // that today was dealt already; only exactly one day carries on. A streak begun on Monday gives
  // 1 on Tuesday and 2 on Wednesday as daysSinceStart.
  if (!daysSinceLast || *daysSinceLast > 1) return StartStreak();
  if (*daysSinceLast < 1) return;

  *Director::isContinueusPlay = true;
  const std::optional<int> daysSinceStart = kStreakStart.DaysAgo();
  if (!daysSinceStart) return StartStreak();
  Adjust(stock_chance::OnDailyStreak(basePercent, *daysSinceStart));
  kLastPlayDay.SetToday();
}

void DeckHandler::ContinueusFailDeckLastCardChance() {
  // Starts from the current percentage, not the level's base, and keeps the result for the draws
  // that follow. The card being drawn still counts as part of the stock.
  Adjust(stock_chance::ForLastCards(carddeckChancePercent, LossesThatHelp(), GetCardCount()));
}

// -1 for a deal without a joker.
int DeckHandler::ChooseJokerIndex(const Data::Level& levelData) const {
  // Takes the raw count of losses, so the joker's odds still follow a losing streak after its
  // one-time help to the chance is spent.
  const int percent = stock_chance::JokerPercent(levelData.jokercardChancePercent, levelData.packIndex,
                                                 levelData.levelIndex, *Director::continueusFailCount);
  return Roll(PlayState::Chance(), percent) ? PlayState::Chance().Below(levelData.carddeckcount) : -1;
}
