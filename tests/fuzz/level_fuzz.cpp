// A level of the database, played on the real board. The input is one level message, which takes the place
// of an entry of the campaign (chosen by the level's own stored place) in the database that the game then
// loads as it does at start. The game enters that entry as the map hands it over, deals it, and the player
// takes what can be taken and draws from the stock for a few moves. One game serves every input.
#include <unistd.h>

#include "core/data/data_container.h"
#include "core/data/format/data_builder.h"
#include "core/data/format/whole_file.h"
#include "core/navigation/scene.h"
#include "engine/storage/resources.h"
#include "fuzz_input.h"
#include "support/level_game.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 0.1;
constexpr int kMoves = 6;
// Long enough for any animation of the deal; a board that is still busy by then is stuck.
constexpr double kLongestDeal = 20;

struct Session {
  LevelGame game{GameSetup{.frameSeconds = kFrameSeconds}};
  // Searched before the built resources, as --resources is.
  fs::path resources = fs::temp_directory_path() / fmt::format("cardmere-fuzz-level-{}", getpid());
  Data::Root campaign = DataContainer::Data();

  Session() {
    // A damaged level may well be logged as an error; only a crash or a sanitizer's report is a finding.
    game.AllowError("");
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
    engine::Resources::SetFolders({resources, built});
  }
  ~Session() { fs::remove_all(resources); }

  // Records go by the entry's key, which stays, so that one input cannot leave records for the next.
  std::pair<int, int> Load(Data::Level level) {
    Data::Root root = campaign;
    const int packIndex = Within(level.packIndex, root.packs.size());
    std::vector<Data::Level>& levels = root.packs[packIndex].levels;
    const int levelIndex = Within(level.levelIndex, levels.size());
    level.key = levels[levelIndex].key;
    levels[levelIndex] = std::move(level);
    Data::WriteWholeFile(resources / fmt::format("{}.MASTER.bin", DataContainer::kRootName),
                         DataBuilder::Serialize(root));
    DataContainer::Reload();
    return {packIndex, levelIndex};
  }

  bool Enter(std::pair<int, int> place) {
    const Data::Level& level = DataContainer::Data().packs.at(place.first).levels.at(place.second);
    PlayState::r->reset();
    Scene::ChangeTo("PlayScene", PlayParameter{level});
    return game.WaitUntil([] { return PlayState::r->has_value(); }, kLongestDeal) &&
           game.WaitUntil(LevelGame::IsAtRest, kLongestDeal);
  }

  void Play() {
    for (int move = 0; move < kMoves && !*PlayState::isGameOver; ++move) {
      const Cards playable = LevelGame::PlayableCards();
      playable.empty() ? game.TapStock() : game.TapCard(*playable.front());
    }
  }

  static int Within(int index, size_t count) {
    return static_cast<int>(static_cast<unsigned>(index) % count);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Data::Level level;
  try {
    level = DataBuilder::Deserialize<Data::Level>(FuzzInput(data, size).Rest());
  } catch (const Data::FormatError&) {
    return 0;
  }
  static Session session;
  try {
    if (session.Enter(session.Load(std::move(level)))) session.Play();
  } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): see below
    // The driver found no way to go on, which a broken level may well leave.
  }
  Scene::ChangeTo("MainScene");
  lobby::AwaitScene(session.game, "MainScene");
  return 0;
}
