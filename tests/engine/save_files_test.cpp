/*
 * Puts strange files where the preference database, its last good copy or its SQLite companions
 * belong, then opens the store and checks what it recovers, logs, moves or refuses. A round
 * usually writes a save, swaps one file, starts as the game would and reads values back through
 * Prefs. Prefs is global state, so the open store is dropped with Open(nullptr) before files are
 * changed and between rounds. A file outside the data folder serves as the witness that nothing
 * was written through a link.
 */
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/engine_fixture.h"
#include "engine/storage/files.h"
#include "engine/storage/sqlite_pref_store.h"
#include "support/strange_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefRecovery;

// What stands beside the save, or in its place, may be anything; a pipe would hold the start for ever.
class SaveFiles : public EngineTest {
 protected:
  // If an open blocks, SIGALRM ends the whole process after 60 s; the destructor calls the alarm
  // off, so the next test gets a full minute.
  SaveFiles() { alarm(60); }
  ~SaveFiles() override { alarm(0); }

  void Store(const engine::PrefChanges& changes) {
    Prefs::Open(nullptr);
    ASSERT_TRUE(engine::OpenSqlitePrefStore(file).store->Write(changes, true));
  }

  void KeepAsLastGood() {
    Prefs::Open(engine::OpenSqlitePrefStore(file).store);
    Prefs::KeepAsLastGood();
    Prefs::Open(nullptr);
  }

  PrefRecovery Start() {
    // Only the store is moved out of this result, so its recovery can still be read afterwards.
    engine::OpenedPrefStore opened = engine::OpenSqlitePrefStore(file);
    Prefs::Open(std::move(opened.store));
    return opened.recovery;
  }

  void Put(const StrangeFile& strange, const std::string& name) {
    std::error_code ignored;
    fs::remove(folder / name, ignored);
    strange.put(folder / name, outside);
  }

  void ExpectOutsideUntouched(const StrangeFile& strange) {
    EXPECT_EQ(engine::files::Read(outside), "outside's") << strange.kind;
    // A store that creates a file through a path leading outside would leave one under this name.
    EXPECT_FALSE(fs::exists(outside.string() + ".none")) << strange.kind;
  }

  // The order of these members matters: the paths are built from temp, and file from folder, as
  // they are initialised in turn.
  TempDir temp;
  fs::path folder = temp / "data", outside = temp / "outside";
  fs::path file = folder / "prefs.sqlite";

  void SetUp() override {
    fs::create_directory(folder);
    ASSERT_TRUE(engine::files::Replace(outside, "outside's"));
  }
};

std::optional<size_t> ListLength(std::string_view text) {
  // With exceptions off, bad JSON parses to a discarded value, which is no array: "[1, 2" gives
  // nullopt, while "[1, 2]" gives 2.
  const auto list = nlohmann::json::parse(text, nullptr, false);
  return list.is_array() ? std::optional(list.size()) : std::nullopt;
}

// A copy that is no regular file of the player's is no copy: the start goes on as with none, and tells which
// file it moved.
TEST_F(SaveFiles, ALastGoodCopyThatIsNoFileIsSetAsideAndTheStartGoesOnWithout) {
  for (const StrangeFile& strange : StrangeFiles()) {
    for (const bool isFileDamaged : {false, true}) {
      // The list is cut short on purpose, so that even an undamaged save has no value that
      // ListLength accepts, and the copy that could have helped is about to be replaced.
      Store({{"list", "[1, 2"}, {"coins", int64_t{7}}});
      if (isFileDamaged) {
        ASSERT_TRUE(engine::files::Replace(file, std::string(5000, 'x')));
      }
      Put(strange, "prefs.sqlite.good");

      EXPECT_EQ(Start(), isFileDamaged ? PrefRecovery::STARTED_AFRESH : PrefRecovery::NOT_NEEDED)
          << strange.kind;
      EXPECT_EQ(Prefs::ReadString("list", ListLength), std::nullopt) << strange.kind;
      EXPECT_TRUE(log.HasLogged(fmt::format("prefs.sqlite.good is {}", strange.what))) << strange.kind;
      // The number is 1 in every round because the folder is emptied at the end of each.
      EXPECT_NE(engine::files::OpenFolder(folder).Find("prefs.sqlite.good.damaged-1"),
                engine::files::Found::NOTHING)
          << strange.kind;
      // The next start, which meets no damage, keeps its copy.
      Prefs::Open(nullptr);
      Start();
      Prefs::KeepAsLastGood();
      EXPECT_EQ(engine::files::OpenFolder(folder).Find("prefs.sqlite.good"),
                engine::files::Found::PLAYERS_FILE)
          << strange.kind;
      ExpectOutsideUntouched(strange);
      Prefs::Open(nullptr);
      // remove_all deletes a link itself and not its target, so the outside file survives for the
      // next round.
      fs::remove_all(folder);
      fs::create_directory(folder);
    }
  }
}

// The companions of the save hold nothing unless they are its own files, and the save must take every flush.
TEST_F(SaveFiles, ACompanionThatIsNoFileIsSetAsideAndTheSaveTakesItsFlushes) {
  for (const StrangeFile& strange : StrangeFiles()) {
    for (const char* companion : {"prefs.sqlite-wal", "prefs.sqlite-shm"}) {
      Store({{"coins", int64_t{7}}});
      KeepAsLastGood();
      Put(strange, companion);

      // The recovery must be checked as well as the coins: the last good copy was made from the
      // same save and holds 7 too, so the number alone would not tell the save from its copy.
      EXPECT_EQ(Start(), PrefRecovery::NOT_NEEDED) << strange.kind << " at " << companion;
      EXPECT_EQ(Prefs::GetInt("coins"), 7) << strange.kind << " at " << companion;
      Prefs::SetInt("coins", 8);
      EXPECT_TRUE(Prefs::Flush()) << strange.kind << " at " << companion;
      Prefs::Open(nullptr);
      // Opening the file again shows that the 8 reached the disk and was not merely held in
      // memory.
      EXPECT_EQ(Start(), PrefRecovery::NOT_NEEDED) << strange.kind << " at " << companion;
      EXPECT_EQ(Prefs::GetInt("coins"), 8) << strange.kind << " at " << companion;
      EXPECT_TRUE(log.HasLogged(fmt::format("{} is {}", companion, strange.what))) << strange.kind;
      ExpectOutsideUntouched(strange);
      Prefs::Open(nullptr);
    }
  }
}

// Nothing is followed or made elsewhere, and nothing of the player's is moved: the player can mend it.
TEST_F(SaveFiles, ASaveThatIsNoFileOfThePlayersIsRefusedWithItsName) {
  for (const StrangeFile& strange : StrangeFiles()) {
    Put(strange, "prefs.sqlite");
    try {
      engine::OpenSqlitePrefStore(file);
      ADD_FAILURE() << strange.kind << " was taken";
    } catch (const engine::RefusedSave& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr(fmt::format("{} cannot be used, because it is {}",
                                                                 file.string(), strange.what)))
          << strange.kind;
    }
    // The single name proves two things: the strange file was not set aside, and no companion or
    // new database was made beside it.
    EXPECT_EQ(engine::files::OpenFolder(folder).Names(), std::vector<std::string>{"prefs.sqlite"})
        << strange.kind;
    ExpectOutsideUntouched(strange);
    fs::remove_all(file);
  }
}

TEST_F(SaveFiles, ASaveThatCannotBeWrittenIsRefusedWithItsName) {
  // Permission bits do not stop root from writing, so the refusal could not be provoked.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  Store({{"coins", int64_t{7}}});
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_THROW(engine::OpenSqlitePrefStore(file), engine::RefusedSave);
}

}  // namespace
