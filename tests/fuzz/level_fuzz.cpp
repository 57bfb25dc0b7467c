// A level as the database stores it, played on the real board: the game enters it from the map, deals it,
// and the player takes what can be taken and draws from the stock for a few moves. The input is one level
// message; its place in the campaign is brought within the campaign, since the game only enters levels
// that the map offers. One game serves every input.
#include "core/data/data_container.h"
#include "core/data/format/data_builder.h"
#include "core/navigation/scene.h"
#include "fuzz_input.h"
#include "support/level_game.h"

namespace {

constexpr double kFrameSeconds = 0.1;
constexpr int kMoves = 6;
// Long enough for any animation of the deal; a board that is still busy by then is stuck.
constexpr double kLongestDeal = 20;

LevelGame& TheGame() {
  static LevelGame game = [] {
    LevelGame first(GameSetup{.frameSeconds = kFrameSeconds});
    // A damaged level may well be logged as an error; only a crash or a sanitizer's report is a finding.
    first.AllowError("");
    return first;
  }();
  return game;
}

int Within(int index, size_t count) { return static_cast<int>(static_cast<unsigned>(index) % count); }

void PlaceInCampaign(Data::Level& level) {
  const std::vector<Data::Pack>& packs = DataContainer::Data().packs;
  level.packIndex = Within(level.packIndex, packs.size());
  level.levelIndex = Within(level.levelIndex, packs[level.packIndex].levels.size());
}

void Play(LevelGame& game) {
  for (int move = 0; move < kMoves && !*PlayState::isGameOver; ++move) {
    const Cards playable = LevelGame::PlayableCards();
    playable.empty() ? game.TapStock() : game.TapCard(*playable.front());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Data::Level level;
  try {
    level = DataBuilder::Deserialize<Data::Level>(FuzzInput(data, size).Rest());
  } catch (const Data::FormatError&) {
    return 0;
  }
  LevelGame& game = TheGame();
  PlaceInCampaign(level);
  try {
    game.Open(level);
    if (game.WaitUntil(LevelGame::IsAtRest, kLongestDeal)) Play(game);
  } catch (const std::runtime_error&) {
    // The driver found no way to go on, which a broken level may well leave.
  }
  Scene::ChangeTo("MainScene");
  lobby::AwaitScene(game, "MainScene");
  return 0;
}
