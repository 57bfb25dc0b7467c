// The real program killed at random moments while it plays, pays out and sells. After each kill it must
// start again and bring back all that it had stored: no coin, star or purchase lost or counted twice. Every
// fourth life ends as soon as it has entered a level, which must have stored the fare that it cost.
//
// CARDMERE_KILLS sets the number of kills, CARDMERE_KILL_SEED the moments and the moves, and
// CARDMERE_KILL_SECONDS the longest life.
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "core/data/data_container.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "support/level_game.h"
#include "support/outside_player.h"
#include "support/process.h"
#include "support/saved_state.h"

namespace {

using namespace std::chrono_literals;
using State = PurchaseLedger::State;

constexpr std::array kCoinPacks = {"10000coins", "27500coins"};
constexpr int kKilledStatus = 128 + SIGKILL;
// A start must come to the home screen within this time, for the purchases that it redelivers to be seen.
constexpr double kStartSeconds = 60;
// Enough for a life that goes to a level to get there.
constexpr auto kLongestFareLife = 20s;

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

// What the game's tables say, read from a game in this process.
struct Prices {
  std::map<std::string, int> coinsOfPack;
  int highestLevelCost = 0;

  int CoinsOf(const std::vector<PurchaseLedger::Entry>& purchases) const {
    int coins = 0;
    for (const auto& purchase : purchases) coins += coinsOfPack.at(purchase.productId);
    return coins;
  }
};

Prices ReadPrices() {
  Prices prices;
  for (const char* pack : kCoinPacks) {
    for (const auto& reward : FindShopItem(pack)->rewards) {
      if (reward.itemId == "coin") prices.coinsOfPack[pack] += reward.count;
    }
  }
  for (const auto& pack : DataContainer::Data().packs) {
    for (const auto& level : pack.levels)
      prices.highestLevelCost = std::max(prices.highestLevelCost, level.levelCost);
  }
  return prices;
}

// One life of the program, from its start to its kill.
class Life {
 public:
  Life(const std::vector<std::string>& arguments, std::chrono::milliseconds length)
      : program(arguments), killer([this, length](const std::stop_token& stop) {
          const auto end = std::chrono::steady_clock::now() + length;
          while (!stop.stop_requested() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
          if (!stop.stop_requested()) program.Signal(SIGKILL);
          isOver = true;
        }) {}

  // The exit status, after the kill.
  int AwaitKill() {
    if (killer.joinable()) killer.join();
    return program.Wait();
  }

  // At once, before its time.
  void Kill() {
    killer.request_stop();
    killer.join();
    program.Signal(SIGKILL);
  }

  // The exit status of a normal quit, before any kill.
  int Quit() {
    killer.request_stop();
    killer.join();
    program.Signal(SIGTERM);
    return program.Wait();
  }

  std::string Output() const { return program.Output(); }

  std::atomic<bool> isOver = false;

 private:
  Process program;
  std::jthread killer;
};

// What the wallet holds.
struct Funds {
  int coins = 0;
  int tickets = 0;
};

class Kills : public testing::Test, public OutsidePlayer {
 protected:
  void SetUp() override {
    const LevelGame game({.prepare = [] { lobby::SaveProgress(0, 0); }});
    LevelGame::SetOwned("ticket", 2);
    prices = ReadPrices();
    Prefs::FlushToDisk();
    std::filesystem::copy(game.DataDir(), data.Path());
  }

  std::vector<std::string> Arguments() const {
    return {"--headless",
            "--speed",
            "4",
            "--data-dir",
            data.Path(),
            "--set",
            "now=2026-03-02T09:40:00",
            "--set",
            "ads=false",
            "--set",
            fmt::format("userLevel={}", kUserLevel),
            "--set",
            fmt::format("automationPort={}", port)};
  }

  // Most kills come while the game plays and some while it starts. Lives that last long enough let levels
  // end, and only those come to the results.
  std::chrono::milliseconds LifeLength() {
    constexpr int kStart = 600, kPlay = 8000;
    const int longest = 1000 * EnvironmentNumber("CARDMERE_KILL_SECONDS", kPlay / 1000);
    const double which = std::uniform_real_distribution(0.0, 1.0)(chance);
    const auto [from, to] = which < 0.15                      ? std::pair(0, kStart)
                            : which < 0.8 || longest <= kPlay ? std::pair(kStart, std::min(longest, kPlay))
                                                              : std::pair(kPlay, longest);
    return std::chrono::milliseconds(std::uniform_int_distribution(from, to)(chance));
  }

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(chance); }

  bool IsSettled() const {
    return std::ranges::all_of(PurchaseLedger(data / "purchases.tsv").Entries(),
                               [](const auto& entry) { return entry.state == State::CONFIRMED; });
  }

  int Count(const char* item) const {
    return std::stoi(
        Do("CallStatic", {{"class", "Tarnwick.Wallet"}, {"method", "GetItemCount"}, {"p1", item}}));
  }
  int Coins() const { return Count("coin"); }
  int TotalStars() const { return std::stoi(Property(Find("class name", "Director"), "totalStarCount")); }

  // What a start must show before the player does anything: the stored state, and each purchase that the
  // store had charged but the wallet did not hold, once, whatever popup greets the player. False when the
  // life ended too soon to tell.
  bool CheckStart(const Life& life, const SavedState& stored) {
    const auto isUp = [&] {
      try {
        return life.isOver || (IsAlive() && SceneName() == "MainScene" && IsSettled());
      } catch (const std::exception&) {
        return false;
      }
    };
    if (!Eventually(isUp, kStartSeconds)) {
      ADD_FAILURE() << "The game did not come to rest after a start\n" << life.Output();
      return false;
    }
    int coins = 0, stars = 0;
    try {
      coins = Coins();
      stars = TotalStars();
    } catch (const std::exception&) {
      return false;
    }
    if (life.isOver) return false;
    EXPECT_EQ(coins, stored.coins + prices.CoinsOf(stored.Undelivered())) << "round " << round;
    redelivered += std::ssize(stored.Undelivered());
    EXPECT_EQ(stars, stored.TotalStars()) << "round " << round;
    return true;
  }

  // One thing that a player would do on the current screen.
  void Act() {
    const std::string screen = Screen();
    screensSeen.insert(screen);
    if (!IsSteady()) return std::this_thread::sleep_for(20ms);
    if (screen != "PlayScene") cards.clear();
    if (screen == "MainScene") return Chance(0.4) && !isFareLife ? OpenStore() : Click(Find("name", "play"));
    if (screen == "StorePopup") return Chance(0.5) && !isFareLife ? Buy() : Close();
    if (screen == "ReadyPopup") {
      ++levelsStarted;
      return Click(Find("name", "play"));
    }
    // The fare was paid on the way in; a lesson may hold the cards back for as long as it likes.
    if (screen == "PlayScene" && isFareLife && levelsStarted > 0) {
      fundsInLevel = Funds{Coins(), Count("ticket")};
      return;
    }
    if (screen == "PlayScene") return Play();
    // The result, a chest, a gift: take what is offered and go on.
    for (const char* button : {"claim", "open", "next", "ok", "close", "no"}) {
      if (ClickIfShown(button)) return;
    }
    Close();
  }

  void Close() const { Do("ClosePopup"); }

  void OpenStore() { Do("OpenPopup", {{"popup", "StorePopup"}}); }

  void Buy() {
    Click(Find("name", kCoinPacks[std::uniform_int_distribution<size_t>(0, kCoinPacks.size() - 1)(chance)]));
    // One purchase in five waits for approval, which comes after a while or at the next start.
    const char* answer = Chance(0.2) ? "defer" : "buy";
    if (!Eventually([&] { return ClickIfShown(answer); }, 3)) return;
    std::this_thread::sleep_for(200ms);
  }

  void Play() {
    const std::string scene = Find("class name", "PlaySceneHandler");
    if (Property(scene, "AcceptsInput") != "True") return std::this_thread::sleep_for(20ms);
    if (cards.empty()) cards = DealtCards();
    Move(cards);
  }

  // Plays on until the life ends. A request that the kill cuts short throws, as may one whose screen went
  // away under it; either way the next one looks afresh.
  void PlayOn(const Life& life) {
    while (!life.isOver && !fundsInLevel) {
      try {
        Act();
      } catch (const std::exception&) {
        std::this_thread::sleep_for(20ms);
      }
    }
  }

  // What a kill may do to the files: lose changes that were never stored, but nothing that was.
  void CheckKill(const SavedState& before, const SavedState& after) const {
    ASSERT_TRUE(after.isIntact) << "round " << round;
    EXPECT_THAT(after.ConfirmedButUndelivered(), testing::IsEmpty()) << "confirmed before it was stored";
    for (const auto& entry : before.ledger) {
      const auto kept =
          std::ranges::find(after.ledger, entry.transactionId, &PurchaseLedger::Entry::transactionId);
      ASSERT_NE(kept, after.ledger.end()) << "the store forgot " << entry.transactionId;
      EXPECT_GE(kept->state, entry.state) << entry.transactionId;
    }
    EXPECT_TRUE(std::ranges::includes(after.delivered, before.delivered)) << "round " << round;
    for (const auto& [level, stars] : before.stars) {
      const auto kept = after.stars.find(level);
      EXPECT_GE(kept == after.stars.end() ? -1 : kept->second, stars) << level;
    }

    std::vector<PurchaseLedger::Entry> paidOut;
    for (const auto& entry : after.ledger) {
      if (after.delivered.contains(entry.transactionId) && !before.delivered.contains(entry.transactionId))
        paidOut.push_back(entry);
    }
    // Play earns coins, and only the levels cost any.
    EXPECT_GE(after.coins, before.coins + prices.CoinsOf(paidOut) - levelsStarted * prices.highestLevelCost)
        << "round " << round;
  }

  // Nothing was bought in the life and no card was played: the save holds what the wallet held.
  void CheckFare(const Funds& inLevel, const SavedState& after) const {
    EXPECT_EQ(after.coins, inLevel.coins) << "the fare in coins of round " << round << " went unstored";
    EXPECT_EQ(after.tickets, inLevel.tickets) << "the ticket of round " << round << " went unstored";
  }

  void Live() {
    const SavedState before = SavedState::Of(data.Path());
    levelsStarted = 0;
    screensSeen.clear();
    fundsInLevel.reset();
    isFareLife = round % 4 == 1;
    const std::chrono::milliseconds length = isFareLife ? kLongestFareLife : LifeLength();
    Life life(Arguments(), length);
    const bool checked = CheckStart(life, before);
    checkedStarts += checked;
    // A purchase still waiting at the start may be paid out at any moment, until the start is checked.
    isFareLife = isFareLife && checked;
    PlayOn(life);
    if (fundsInLevel) life.Kill();
    const int status = life.AwaitKill();
    ASSERT_EQ(status, kKilledStatus) << "The game stopped by itself\n" << life.Output();
    const SavedState after = SavedState::Of(data.Path());
    const std::string moment = fundsInLevel ? "in the level" : fmt::format("after {} ms", length.count());
    std::cout << fmt::format("kill {} {}{}: {} coins, {} tickets, {} stars, {} purchases; {}\n", round,
                             moment, checked ? "" : ", before the start was checked", after.coins,
                             after.tickets, after.TotalStars(), after.ledger.size(),
                             text::Join(std::vector(screensSeen.begin(), screensSeen.end()), " "));
    CheckKill(before, after);
    if (fundsInLevel) {
      CheckFare(*fundsInLevel, after);
      ++faresChecked;
    }
  }

  TempDir data;
  Prices prices;
  std::mt19937 chance{static_cast<unsigned>(EnvironmentNumber("CARDMERE_KILL_SEED", 1))};
  int round = 0;
  int levelsStarted = 0;
  int checkedStarts = 0;
  int faresChecked = 0;
  // A life that ends as soon as it enters a level, and buys nothing.
  bool isFareLife = false;
  // What the wallet held then.
  std::optional<Funds> fundsInLevel;
  // Purchases that a kill left charged but undelivered, and a checked start paid.
  int redelivered = 0;
  std::set<std::string> cards;
  std::set<std::string> screensSeen;
};

TEST_F(Kills, NeitherLoseNorDoubleWhatTheGameHadStored) {
  const int count = EnvironmentNumber("CARDMERE_KILLS", 12);
  for (round = 1; round <= count && !HasFatalFailure(); ++round) Live();
  ASSERT_FALSE(HasFatalFailure());

  // At last a start that nothing cuts short pays out every purchase, and the game quits as it should.
  const SavedState stored = SavedState::Of(data.Path());
  {
    Life life(Arguments(), std::chrono::minutes(10));
    EXPECT_TRUE(CheckStart(life, stored));
    EXPECT_EQ(life.Quit(), 0) << life.Output();
  }
  const SavedState last = SavedState::Of(data.Path());
  for (const auto& entry : last.ledger) EXPECT_TRUE(last.delivered.contains(entry.transactionId));
  const int purchases = std::ssize(last.ledger);
  std::cout << fmt::format(
      "{} kills, {} starts and {} fares checked, {} purchases of which {} redelivered, {} coins, {} stars\n",
      count, checkedStarts, faresChecked, purchases, redelivered, last.coins, last.TotalStars());
}

}  // namespace
