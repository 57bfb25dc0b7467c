/*
 * Follows game data through its stored forms: save records in Prefs, the binary database with its
 * test sets, and the JSON that authors edit. Records are reached through a key, cached by
 * ContextPool and written back as text. Databases are built in memory by Database(), served as
 * game resources and then loaded and merged by DataSetLoader, after which DataContainer holds the
 * tree. The JSON tests put MemoryFiles in place of the file system, so that documents and their
 * linked files stay in a map.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/data/context_holder.h"
#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "core/data/format/data_builder.h"
#include "core/data/format/level_check.h"
#include "core/data/json_authoring.h"
#include "core/data/json_file_system.h"
#include "core/data/level_set_root.h"
#include "core/startup/director.h"
#include "core/util/common_func.h"
#include "engine/base/json_text.h"
#include "engine/storage/files.h"
#include "support/game.h"

namespace {

// One package for each count, with that many levels; every key and name is the tag.
std::string Database(const std::string& tag, const std::vector<int>& levelCounts) {
  Data::Root root{.gameData = {"save"}};
  for (const int count : levelCounts)
    root.packs.push_back({.name = tag, .levels = std::vector(count, Data::Level{.key = tag})});
  return DataBuilder::Serialize(root);
}

TEST(SaveRecord, IsStoredAsCompactJsonOnceItWasRead) {
  Game game({.boots = false});
  const Data::Level level{.key = "level"};
  // Nothing has asked for the record yet, so there is nothing to store and the key stays absent.
  level.SaveContext();
  EXPECT_FALSE(Prefs::HasKey("level"));

  // The record is changed through a copy of the level and saved through the original, so both must
  // reach the same record.
  Data::Level(level).record() = {.isClear = true, .starCount = 3};
  level.SaveContext();
  EXPECT_EQ(Prefs::GetString("level"), R"({"isClear":true,"isClearAnimation":false,"starCount":3})");

  const Data::GameData gameData{"save"};
  gameData.record().playLevelIndex = 4;
  // The pool writes the records in use by itself, without a call on the object that owns them.
  ContextPool::SaveAllContext();
  EXPECT_EQ(
      Prefs::GetString("save"),
      R"({"currentPackageIndex":0,"currentLevelIndex":0,"itemMigration":false,"playPackIndex":0,"playLevelIndex":4})");
}

// A field of the wrong kind or beyond its range is damage, as a text that does not parse is; without a last
// good copy the record is removed and reads as a new one.
TEST(SaveRecord, ReadsASoundTextAndTakesAnyOtherAsDamage) {
  Game game({.boots = false});
  // Unknown fields are ignored, absent ones keep their defaults, and 3.0 counts as the whole
  // number 3.
  const std::tuple<std::string, bool, int> sound[] = {
      {R"({"isClear":true,"old":5})", true, 0},
      {R"({"isClear":true,"starCount":3.0})", true, 3},
      {R"({})", false, 0},
  };
  // Three stars are the most a record may hold, so 4 is damage, as are -1, a fraction and a number
  // too large for an int. One bad field costs the whole record: the first text loses its star
  // count of 2 as well.
  const std::string damaged[] = {
      R"({"isClear":"yes","starCount":2})",
      R"({"isClear":1})",
      R"({"starCount":"3"})",
      R"({"starCount":4})",
      R"({"starCount":99999999999999})",
      R"({"starCount":-1})",
      R"({"starCount":2.5})",
      R"({"isClear":true)",
      "null",
      "[]",
      // Nesting this deep is refused before it is read.
      R"({"isClear":true,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') +
          R"(,"starCount":2})",
  };
  const auto read = [](const std::string& stored) {
    Prefs::SetString("level", stored);
    // Drops the records held in memory, so that the next one is read from the text just stored and
    // not left over from the previous case.
    ContextPool::Reset();
    const Data::Level::Record record = Data::Level{.key = "level"}.record();
    return std::pair(record.isClear, record.starCount);
  };
  for (const auto& [stored, isClear, stars] : sound) {
    EXPECT_EQ(read(stored), std::pair(isClear, stars)) << stored;
    EXPECT_TRUE(Prefs::HasKey("level"));
  }
  for (const std::string& stored : damaged) {
    // One of the texts has over 200,000 characters, so the failure message shows just its
    // beginning.
    EXPECT_EQ(read(stored), std::pair(false, 0)) << stored.substr(0, 40);
    EXPECT_FALSE(Prefs::HasKey("level")) << stored.substr(0, 40);
  }
}

class DataSets : public testing::Test {
 protected:
  // The game does not boot in these tests, so the handler for merging level sets is attached here.
  DataSets() { DataSetLoader::OnMergeLevels.Add(owner, &Director::OnMergeLevels); }

  void TestWith(std::vector<LevelSetInfo> sets) {
    LevelSetRoot::Instance().IsABTesting = true;
    LevelSetRoot::Instance().LevelSets = std::move(sets);
  }

  // For each package, its name and the key of its levels.
  static std::string Loaded() {
    std::string summary;
    // front() needs at least one level in the package; the empty package of set B meets this
    // because the merge leaves the master's levels there.
    for (const Data::Pack& pack : DataContainer::Data().packs)
      summary += pack.name + pack.levels.front().key + " ";
    return summary;
  }

  // The master has 75 levels in three packages. Set B has one package more, and its second is
  // empty.
  Game game{{.resources = {{"Data.Root.MASTER.bin", Database("m", {20, 25, 30})},
                           {"Data.Root.B.bin", Database("b", {1, 0, 1, 1})}},
             .boots = false}};
  Tracked owner;
};

TEST_F(DataSets, ASetReplacesTheLevelsThatItHasAndAMissingOneNone) {
  TestWith({{"A", 0}, {"B", 10}});
  EXPECT_TRUE(DataSetLoader::Load());
  EXPECT_EQ(DataContainer::GetPostfix(), "B");
  // Packages 0 and 2 keep their name and take B's levels, package 1 keeps the master's levels
  // because B has none for it, and B's fourth package is added whole.
  EXPECT_EQ(Loaded(), "mb mm mb bb ");

  // Set A has no resource, so the switch reports an error and leaves the plain master, with
  // nothing of B remaining.
  game.ExpectError("Data.Root.A.bin");
  DataSetLoader::Toggle();
  EXPECT_EQ(DataContainer::GetPostfix(), "A");
  EXPECT_EQ(Loaded(), "mm mm mm ");
}

TEST_F(DataSets, TheLevelInPlayIsNumberedThroughAllPackages) {
  DataSetLoader::Load();
  Data::SaveData::Record& save = DataContainer::Data().gameData.record();
  save = {.playPackIndex = 2, .playLevelIndex = 4};
  // The two packages before hold 20 and 25 levels, and index 4 is the fifth level: 20 + 25 + 5 =
  // 50.
  EXPECT_EQ(CommonFunc::GetLevelIndex(), 50);
  save = {.playPackIndex = 9, .playLevelIndex = 99};
  // Numbers past the end stop at the last level, which is 20 + 25 + 30 = 75.
  EXPECT_EQ(CommonFunc::GetLevelIndex(), 75);
}

// The level in play is titled and logged by its numbers, and dealt from its stock. A damaged database could
// push the numbers past any sum, or ask for a stock that takes minutes to lay out.
TEST(LevelDatabase, NumbersEveryEntryByItsPlaceAndBoundsItsStock) {
  Data::Root root;
  root.packs = {{.index = 7,
                 .levels = {{.packIndex = -3, .levelIndex = INT_MAX, .carddeckcount = 100'000},
                            {.levelIndex = 5, .carddeckcount = -2}}},
                {.index = INT_MAX, .levels = {{.packIndex = INT_MAX, .carddeckcount = 12}}}};
  Game game({.resources = {{"Data.Root.MASTER.bin", DataBuilder::Serialize(root)}}, .boots = false});
  DataContainer::SetPostfix(DataSetLoader::MASTER_NAME);
  std::vector<std::tuple<int, int, int, int>> entries;
  for (const Data::Pack& pack : DataContainer::Data().packs) {
    for (const Data::Level& level : pack.levels)
      entries.emplace_back(pack.index, level.packIndex, level.levelIndex, level.carddeckcount);
  }
  // The stored indexes are replaced by the places in the tree, so INT_MAX and -3 are gone. A stock
  // of 100,000 falls to the largest allowed, -2 rises to 0, and 12 stays as it is.
  EXPECT_THAT(entries, testing::ElementsAre(std::tuple(0, 0, 0, Data::kLargestStock), std::tuple(0, 0, 1, 0),
                                            std::tuple(1, 1, 0, 12)));
}

// Reading a path that was never written throws, because at() does not add entries. Save records
// are neither kept nor found here.
struct MemoryFiles final : Json::IJsonFileSystem {
  std::string Read(const std::string& path) override { return files.at(path); }
  void Write(const std::string& path, const std::string& content) override { files[path] = content; }
  std::string LoadContext(const std::string&, const IsRecord&) override { return ""; }
  void SaveContext(const std::string&, const std::string&) override {}

  std::map<std::string, std::string> files;
};

TEST_F(DataSets, TheTreeSurvivesItsJsonForm) {
  Json::JsonFileSystem::SetFileSystem(std::make_unique<MemoryFiles>());
  DataSetLoader::Load();
  DataContainer::Save(DataContainer::Data());
  // The second package has 25 levels, so index 24 is its last and shows that none was lost on the
  // way.
  EXPECT_EQ(DataContainer::Load().value().packs.at(1).levels.at(24).key, "m");

  // Overwrites the document just saved. The first letter of "oops" is the third character of the
  // second line, which is the place the error must name.
  Json::JsonFileSystem::Write("Data.Root", "{\n  oops");
  game.ExpectError("on Data.Root.txt Line:2  Col:3");
  EXPECT_FALSE(DataContainer::Load());
}

TEST_F(DataSets, TheSavedBinaryIsNamedAfterItsSetAndReadsBack) {
  DataSetLoader::Load();
  DataContainer::SaveBinary(DataContainer::Data());
  const auto bytes = engine::files::Read(game.DataDir() / "Data/Resources/Data.Root.MASTER.bin.bytes");
  // Both trees are serialized again, so comparing the bytes compares all their fields at once.
  EXPECT_EQ(DataBuilder::Serialize(DataBuilder::Deserialize<Data::Root>(bytes.value())),
            DataBuilder::Serialize(DataContainer::Data()));
}

TEST(JsonAuthoring, KeysFollowThePathAndLinkedMembersGetTheirOwnFile) {
  Game game({.boots = false});
  Json::JsonFileSystem::SetFileSystem(std::make_unique<MemoryFiles>());
  // The text between the dollar signs names a field of the enclosing package, so the levels of
  // "cove" go to the file "pack_cove".
  const Json::Annotations levels{.member = "levels", .isContextHolder = true, .fileLink = "pack_$name$"};
  const Json::Annotations root{
      .members = {{.member = "packs", .arrayKeyField = "name", .members = {levels}}}};
  const auto document = engine::OrderedJson::parse(R"({"packs":[{"name":"cove","levels":[{"key":""}]}]})");

  const std::string written = Json::JsonWriter::Serialize(document, root, {.prettyPrint = false});
  EXPECT_EQ(written, R"({"packs":[{"name":"cove","levels":"pack_cove"}]})");
  // Reading follows the link and puts the levels back in place. The package adds its name to the
  // key, as arrayKeyField asks, while the level adds its index.
  EXPECT_EQ(Json::JsonReader::Deserialize(written, root)["packs"][0]["levels"][0]["key"],
            "packs.cove.levels.0");
}

TEST(JsonAuthoring, ADocumentNestedTooDeeplyIsRefusedWithItsPlace) {
  try {
    Json::JsonReader::Deserialize("{}\n" + std::string(100'000, '[') + std::string(100'000, ']'));
    FAIL() << "read";
  } catch (const Json::JsonDeserializationException& refused) {
    // The 33rd open bracket is refused, so 32 levels are the most that pass. The nesting is found
    // before the parser can object to a second value after the first line.
    EXPECT_EQ(std::pair(refused.line, refused.column), std::pair(2, 33));
  }
}

}  // namespace
