/*
 * Finds the level in play through the indices in the save, formats the time left until a date, and
 * decides on the offer of a video. SetUseCoin stores today's date under the key of a place and
 * CheckReward compares it, so that refusal ends with the day.
 */
#include "core/util/common_func.h"

#include "core/data/data_container.h"
#include "monetisation/store/wallet.h"

namespace {

// A player who is worth more coins than this is offered no video.
constexpr int64_t kRichestToReward = 20000;

std::string UseCoinKey(std::string_view place) { return "USE_COIN_" + text::ToUpper(place); }

const Data::Level* LevelInPlay() {
  const Data::SaveData::Record& save = DataContainer::Data().gameData.record();
  return DataContainer::NearestLevel(save.playPackIndex, save.playLevelIndex);
}

// The sign is written apart because a width of 2 would count it: -3 gives "-03", not "-3".
std::string TwoDigits(int number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

}  // namespace

int CommonFunc::GetLevelCost() {
  const Data::Level* level = LevelInPlay();
  return level ? level->levelCost : 0;
}

int CommonFunc::GetLevelIndex() {
  const Data::Level* inPlay = LevelInPlay();
  int number = 1;
  for (const Data::Pack& pack : DataContainer::Data().packs) {
    for (const Data::Level& level : pack.levels) {
      // Compared by address, as two levels may hold equal values. After a pack of 10, the third
      // level of the next is 13.
      if (&level == inPlay) return number;
      ++number;
    }
  }
  return 1;
}

std::string CommonFunc::GetLeftTime(std::string_view endTime) {
  return GetLeftTime(DateTime::Parse(endTime).value_or(Clock::Now()));
}

std::string CommonFunc::AddressLines(std::string_view address) {
  constexpr size_t kLineLength = 44;
  std::string lines, line;
  while (!address.empty()) {
    // The search starts at 1 so that a leading slash does not end its piece: "a//b/" splits into
    // "a/" and "/b/".
    const size_t end = std::min(address.find('/', 1), address.size() - 1) + 1;
    if (!line.empty() && line.size() + end > kLineLength) lines += std::exchange(line, {}) + '\n';
    line += address.substr(0, end);
    address.remove_prefix(end);
  }
  return lines + line;
}

std::string CommonFunc::GetLeftTime(DateTime endTime) {
  const TimeSpan left = endTime - Clock::Now();
  return fmt::format("{}:{}:{}", TwoDigits(left.WholeDays() * 24 + left.HoursPart()),
                     TwoDigits(left.MinutesPart()), TwoDigits(left.SecondsPart()));
}

bool CommonFunc::CheckReward(std::string_view place) {
  if (Prefs::GetInt("IAP_COUNT") > 0) return false;
  if (!place.empty() && Prefs::GetDate(UseCoinKey(place)) == Clock::Today()) return false;
  const int64_t coins = Tarnwick::Wallet::GetItemCount("coin");
  const int64_t tickets = Tarnwick::Wallet::GetItemCount("ticket");
  // Tickets count at the cost of the level in play: at a cost of 500, 5000 coins and 30 tickets
  // make 20000, which still passes.
  return coins + tickets * GetLevelCost() <= kRichestToReward;
}

void CommonFunc::SetUseCoin(std::string_view place) {
  Prefs::SetString(UseCoinKey(place), Clock::Today().Format());
}
