/*
 * Writes a small data set into a temporary folder, compiles it, and checks either the tree or the
 * refusal that comes back. The fixture is built anew for each test and starts with five sound
 * levels, so a refusal can be traced to the one file that the test spoils or removes. Refusal()
 * turns the thrown FormatError into its text and gives an empty text when the data set compiles.
 */
#include "core/data/format/database_compiler.h"

#include <gmock/gmock.h>

#include "core/data/format/card_kinds.h"
#include "core/data/format/whole_file.h"
#include "support/temp_dir.h"

namespace {

using enum Data::CardKind::Code;
using Data::Level;
using testing::HasSubstr;

// One card lying on another.
Level SoundLevel() {
  Level level;
  level.width = level.height = level.carddeckcount = 2;
  for (const int layer : {1, 2}) {
    level.cards.push_back({.z = layer, .matrix4x4 = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"});
  }
  // A bottom card is named by its x, y and z, so the card at 0,0,2 lies on the one at 0,0,1.
  level.cards[1].bottomCards = "0,0,1";
  return level;
}

// A data set of five levels in packages of three and two. Each level's time is its file's number.
class DatabaseCompiler : public testing::Test {
 protected:
  DatabaseCompiler() {
    Data::WriteWholeFile(
        folder.PackInfoPath(),
        R"({"names":["A","B"],"desc":["a","b"],"levelcount":[3,2],"reward":[7,8],"cost":[10,20]})");
    Level level = SoundLevel();
    // The level's own field is the loop counter, so file 4 holds levelTime 4 and a test can tell
    // after compiling which file a level came from.
    for (level.levelTime = 1; level.levelTime <= 5; ++level.levelTime)
      folder.SaveLevel(level.levelTime, level);
  }

  std::string Refusal() const {
    try {
      Data::CompileDatabase(folder);
      return "";
    } catch (const Data::FormatError& error) {
      return error.what();
    }
  }

  // The folder takes its path from temp, so temp must be declared first.
  const TempDir temp;
  const Data::AuthoringFolder folder{temp.Path(), "SET"};
};

TEST_F(DatabaseCompiler, GivesEachLevelItsPlaceCostAndSaveKey) {
  const Data::Root root = Data::CompileDatabase(folder);
  // The first package takes files 1 to 3, so the second begins with file 4; its cost of 20 is the
  // second entry of the pack info.
  const Level& level = root.packs.at(1).levels.at(0);
  EXPECT_EQ(level.levelTime, 4);
  EXPECT_EQ(level.packIndex, 1);
  EXPECT_EQ(level.levelCost, 20);
  EXPECT_EQ(root.packs[1].reward, 8);
  // Saved games depend on these.
  EXPECT_EQ(root.gameData.key, "gameData");
  EXPECT_EQ(root.packs[1].key, "packs.1");
  EXPECT_EQ(level.key, "packs.1.levels.0");
}

TEST_F(DatabaseCompiler, AMissingFileShortensAPackageInTheEditorButStopsTheBuild) {
  std::filesystem::remove(folder.LevelPath(2));
  const auto packs = folder.BuildPacks(folder.LoadPackInfo());
  // Reading a package stops at the gap: file 3 exists, yet only file 1 is kept. The next package
  // still begins at file 4, because its start follows from the level counts and not from the files
  // found.
  EXPECT_EQ(packs.at(0).levels.size(), 1u);
  EXPECT_EQ(packs.at(1).levels.at(0).levelTime, 4);
  EXPECT_THAT(Refusal(), HasSubstr("Data/text/SET/levels/2.txt: is missing"));
}

TEST_F(DatabaseCompiler, RefusesAnUnsoundLevelNamingFileAndReason) {
  const std::pair<const char*, void (*)(Level&)> cases[] = {
      {"stock of 1", [](Level& level) { level.carddeckcount = 1; }},
      {"stock of 53 is above", [](Level& level) { level.carddeckcount = 53; }},
      {"no cards", [](Level& level) { level.cards.clear(); }},
      {"star scores", [](Level& level) { level.star1Score = 5; }},
      {"unknown card 2,0,1", [](Level& level) { level.cards[1].bottomCards = "2,0,1"; }},
      {"unreadable bottom card", [](Level& level) { level.cards[1].bottomCards = "0,0"; }},
      {"cycle", [](Level& level) { level.cards[0].bottomCards = "0,0,2"; }},
      {"shares its cell", [](Level& level) { level.cards.push_back(level.cards[0]); }},
      {"outside the grid", [](Level& level) { level.cards[1].x = 3; }},
      {"1 LINK1 cards but 0", [](Level& level) { level.cards[0].cardAbility = LINK1; }},
      {"moveTurn", [](Level& level) { level.cards[0].cardAbility = RANDOM; }},
      {"moveTurn", [](Level& level) { level.cards[0].cardAbility = MOVE; }},
      {"moveTurn", [](Level& level) { level.cards[0].cardAbility = MULTIBARRIER; }},
      {"matrix", [](Level& level) { level.cards[0].matrix4x4 = "1 0 0"; }},
  };
  for (const auto& [reason, spoil] : cases) {
    // Each round starts from a sound level and overwrites the same file, so no earlier damage is
    // left to cause the refusal.
    Level level = SoundLevel();
    spoil(level);
    folder.SaveLevel(4, level);
    EXPECT_THAT(Refusal(), testing::AllOf(HasSubstr("4.txt: "), HasSubstr(reason)));
  }
  // A text that does not parse must name its file too, not only a level that fails a check.
  Data::WriteWholeFile(folder.LevelPath(4), "{");
  EXPECT_THAT(Refusal(), HasSubstr("4.txt: "));
}

}  // namespace
