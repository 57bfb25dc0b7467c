// The save as the game reads it back from prefs.sqlite: the wallet, the records of levels and packages,
// stored dates and lists, the profile and every other value. Each line of the input is KEY, TAB, a type
// (i, f, s or n: SQLite's integer, real, text and NULL, which stands for every kind the game never writes)
// and VALUE, as `wallet_inventory<TAB>s["coin",2500]`, in which a run such as "\x01" "100000" "[" stands for
// that many brackets (ExpandRuns). The values go into the file over a returning player's save; the game then
// starts from that file, runs for a while, quits and starts again from what it flushed. One game serves every
// input, so the program's start is paid once.
#include "engine/storage/sqlite_pref_store.h"
#include "fuzz_input.h"
#include "services/settings.h"
#include "support/lobby.h"

namespace {

constexpr double kFrameSeconds = 0.1;
constexpr double kFirstRunSeconds = 8;
constexpr double kSecondRunSeconds = 2;

std::optional<engine::PrefValue> ValueOf(char type, std::string_view text) {
  if (type == 'i') return text::ParseInt64(text);
  if (type == 'f') return text::ParseDouble(text);
  if (type == 's') return ExpandRuns(text);
  if (type == 'n') return engine::UnreadablePref{};
  return std::nullopt;
}

engine::PrefChanges ChangesOf(FuzzInput input) {
  engine::PrefChanges changes;
  while (!input.Rest().empty()) {
    const std::string_view line = input.TakeLine();
    const size_t tab = line.find('\t');
    if (tab == line.npos || tab + 1 >= line.size()) continue;
    if (auto value = ValueOf(line[tab + 1], line.substr(tab + 2)))
      changes[std::string(line.substr(0, tab))] = value;
  }
  return changes;
}

// Over a returning player's save, and through the file, so that SQLite's own types are what the game reads.
void WriteSave(const engine::PrefChanges& changes) {
  Prefs::DeleteAll();
  lobby::ReturningPlayer().prepare();
  Prefs::Flush();
  engine::OpenedPrefStore opened = engine::OpenSqlitePrefStore(Settings::Current().dataDir / "prefs.sqlite");
  opened.store->Write(changes, false);
  Prefs::Open(std::move(opened.store));
}

Game& TheGame() {
  static Game game = [] {
    Game first(GameSetup{.frameSeconds = kFrameSeconds, .storesForeignKeys = true});
    // A damaged save may well be logged as an error; only a crash or a sanitizer's report is a finding.
    first.AllowError("");
    return first;
  }();
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Game& game = TheGame();
  game.Setup().onEveryStart = [changes = ChangesOf(FuzzInput(data, size))] { WriteSave(changes); };
  game.KillAndRestart();
  game.Wait(kFirstRunSeconds);
  game.Setup().onEveryStart = nullptr;
  game.Restart();
  game.Wait(kSecondRunSeconds);
  return 0;
}
