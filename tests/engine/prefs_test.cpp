/*
 * Checks that flushed preferences survive closing, killed processes, damaged files and values, a
 * full disk and a locked database. A start opens the SQLite store, hands it to Prefs, and then
 * asks to keep the save as the last good copy from which later starts recover. Prefs is one state
 * shared by the whole process, so the helpers close it with Open(nullptr) before they change the
 * file from outside.
 */
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here, not in <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/engine_fixture.h"
#include "engine/storage/files.h"
#include "engine/storage/sqlite_pref_store.h"
#include "support/temp_dir.h"

namespace {

using engine::PrefRecovery;

class Preferences : public EngineTest {
 protected:
  // Plays one whole start and answers how the file had to be recovered. Closing the old store
  // first drops whatever was not flushed. The last good copy is renewed too, so a test that needs
  // the older copy must not call this in between.
  PrefRecovery Reopen() {
    Prefs::Open(nullptr);
    engine::OpenedPrefStore opened = engine::OpenSqlitePrefStore(file);
    Prefs::Open(std::move(opened.store));
    Prefs::KeepAsLastGood();
    return opened.recovery;
  }

  // As something outside the game would.
  void StoreInFile(const engine::PrefChanges& changes) {
    Prefs::Open(nullptr);
    ASSERT_TRUE(engine::OpenSqlitePrefStore(file).store->Write(changes, true));
  }

  // Stores an SQL value under `key` as something outside would, BLOBs and NULLs too.
  void StoreSql(std::string_view key, std::string_view value) {
    Prefs::Open(nullptr);
    // Opened and dropped at once, so that the prefs table exists for the INSERT below.
    engine::OpenSqlitePrefStore(file);
    sqlite3* outside = nullptr;
    sqlite3_open(file.c_str(), &outside);
    // The value goes in as SQL, so a text brings its own quotes: 7 is a number, '7' a text.
    const std::string sql = fmt::format("INSERT OR REPLACE INTO prefs VALUES('{}', {})", key, value);
    EXPECT_EQ(sqlite3_exec(outside, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(outside);
  }

  void Overwrite(const std::filesystem::path& path, std::string_view content) {
    Prefs::Open(nullptr);
    ASSERT_TRUE(engine::files::Replace(path, content));
  }

  // Must be declared before the path below, which is built from it.
  TempDir folder;
  std::filesystem::path file = folder / "prefs.sqlite";
};

TEST_F(Preferences, KeepWhatWasFlushedWithItsType) {
  Reopen();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 1);
  // The quote and comment mark in the key would break a statement that was pasted together from
  // text.
  Prefs::SetString("text'; --", "12");
  Prefs::SetInt("deleted", 1);
  Prefs::Flush();
  Prefs::DeleteKey("deleted");
  Prefs::Flush();
  Prefs::SetInt("unflushed", 1);

  EXPECT_EQ(Reopen(), PrefRecovery::NOT_NEEDED);
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("float", "int", "text'; --"));
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 1);
  EXPECT_EQ(Prefs::GetString("text'; --"), "12");
  EXPECT_EQ(Prefs::GetInt("text'; --", 5), 5);
}

// Each read takes its own kinds; any other is damage, which removes the key here since there is no last good
// copy. A mark is set whatever it holds.
TEST_F(Preferences, EachReadTakesItsOwnKindsAndCallsAnyOtherDamage) {
  struct Case {
    const char* stored;
    int asInt;
    float asFloat;
    std::string asText;
    bool isDate;
  };
  // These defaults stand for a refused read, so no case may store a value that really reads as one
  // of them, such as -1.
  constexpr int kNoInt = -1;
  constexpr float kNoFloat = -1;
  const std::string noText = "none";
  // 2147483648 is one past INT_MAX and so reads only as a float; 1e300 is too large for either. A
  // date is also an ordinary text, but a text need not be a date.
  const Case cases[] = {
      {"7", 7, 7, noText, false},
      {"-2147483648", INT_MIN, -2147483648.0f, noText, false},
      {"2147483648", kNoInt, 2147483648.0f, noText, false},
      {"2.5", kNoInt, 2.5f, noText, false},
      {"1e300", kNoInt, kNoFloat, noText, false},
      {"'7'", kNoInt, kNoFloat, "7", false},
      {"'2026-03-02T09:30:00'", kNoInt, kNoFloat, "2026-03-02T09:30:00", true},
      {"CAST('7' AS BLOB)", kNoInt, kNoFloat, noText, false},
      {"x''", kNoInt, kNoFloat, noText, false},
      {"NULL", kNoInt, kNoFloat, noText, false},
  };
  // Reads the stored value afresh, and tells whether the key outlived the read.
  const auto readStored = [&](const char* stored, auto read) {
    // Stored anew for every read, because a refused read removes the key.
    StoreSql("value", stored);
    Prefs::Open(engine::OpenSqlitePrefStore(file).store);
    EXPECT_TRUE(Prefs::HasKey("value")) << stored;
    const auto value = read();
    // Writes the removal, if there was one, to the file; the reopening below then sees what really
    // remains there.
    Prefs::Flush();
    Prefs::Open(nullptr);
    Prefs::Open(engine::OpenSqlitePrefStore(file).store);
    return std::pair(value, Prefs::HasKey("value"));
  };
  for (const Case& test : cases) {
    EXPECT_EQ(readStored(test.stored, [] { return Prefs::GetInt("value", kNoInt); }),
              std::pair(test.asInt, test.asInt != kNoInt))
        << test.stored;
    EXPECT_EQ(readStored(test.stored, [] { return Prefs::GetFloat("value", kNoFloat); }),
              std::pair(test.asFloat, test.asFloat != kNoFloat))
        << test.stored;
    EXPECT_EQ(readStored(test.stored, [&] { return Prefs::GetString("value", noText); }),
              std::pair(test.asText, test.asText != noText))
        << test.stored;
    EXPECT_EQ(readStored(test.stored, [] { return Prefs::GetDate("value").has_value(); }),
              std::pair(test.isDate, test.isDate))
        << test.stored;
  }
}

// A child process flushes two equal counters, with a filler between them, until it is killed.
[[noreturn]] void FlushUntilKilled(const std::filesystem::path& file) {
  Prefs::Open(engine::OpenSqlitePrefStore(file).store);
  // Goes on from the count in the file, so the numbers keep rising from one child to the next.
  for (int count = Prefs::GetInt("first") + 1;; ++count) {
    Prefs::SetInt("first", count);
    // Between 0 and 63 * 512 = 32256 characters, so flushes differ in size and a kill can land at
    // different points of a write.
    Prefs::SetString("filler", std::string(static_cast<size_t>(count % 64) * 512, 'x'));
    Prefs::SetInt("second", count);
    Prefs::Flush();
  }
}

TEST_F(Preferences, AKillAtAnyMomentLeavesSomeWholeFlush) {
  int reached = 0;
  for (int attempt = 0; attempt < 6; ++attempt) {
    // An SQLite connection must not be carried over a fork, so the store is closed first and the
    // child opens its own.
    Prefs::Open(nullptr);
    const pid_t child = fork();
    if (child == 0) FlushUntilKilled(file);
    // From 40 to 105 milliseconds, to hit a different moment each time.
    std::this_thread::sleep_for(std::chrono::milliseconds(40 + 13 * attempt));
    kill(child, SIGKILL);
    // Waits until the child is gone, and its file locks with it, before the file is opened again.
    waitpid(child, nullptr, 0);

    EXPECT_EQ(Reopen(), PrefRecovery::NOT_NEEDED);
    // Both counters are set in the same flush, so unequal values would mean that half of one was
    // kept.
    EXPECT_EQ(Prefs::GetInt("first"), Prefs::GetInt("second"));
    // Equal is allowed: a child may be killed before its first flush.
    EXPECT_GE(Prefs::GetInt("first"), reached);
    reached = Prefs::GetInt("first");
  }
  // Without this, children that did nothing would pass, as 0 equals 0.
  EXPECT_GT(reached, 0) << "the child never flushed";
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndTheLastGoodStartTakesItsPlace) {
  Reopen();
  Prefs::SetInt("coins", 500);
  Prefs::Flush();
  // This second start puts the 500 into the last good copy; the first one had kept a save without
  // coins.
  Reopen();
  const std::string garbage(5000, 'x');
  // The empty file needs a case of its own, since SQLite takes a file of no bytes for a valid,
  // empty database.
  for (const std::string& damage : {garbage, std::string()}) {
    Overwrite(file, damage);
    EXPECT_EQ(Reopen(), PrefRecovery::RESTORED_LAST_GOOD_START);
    EXPECT_EQ(Prefs::GetInt("coins"), 500);
  }
  EXPECT_EQ(engine::files::Read(folder / "prefs.sqlite.damaged-1"), garbage);

  Overwrite(file, garbage);
  Overwrite(folder / "prefs.sqlite.good", garbage);
  EXPECT_EQ(Reopen(), PrefRecovery::STARTED_AFRESH);
  EXPECT_TRUE(Prefs::Keys().empty());
}

// A reader that takes only a JSON array, and answers its length.
std::optional<size_t> ListLength(std::string_view text) {
  // With exceptions off, broken text gives a discarded value, which is no array and so counts as
  // unreadable.
  const auto list = nlohmann::json::parse(text, nullptr, false);
  return list.is_array() ? std::optional(list.size()) : std::nullopt;
}

// A start reads the value, flushes and asks to keep its save.
TEST_F(Preferences, AValueThatCannotBeReadComesBackFromTheLastGoodCopyOrIsRemoved) {
  // The list in the last good copy and in the file, what the read gives, what the file holds
  // afterwards, and whether that start's save became the new last good copy.
  struct Case {
    std::optional<engine::PrefValue> lastGood, stored;
    std::optional<size_t> read;
    std::optional<std::string> storedAfter;
    bool isKept;
  };
  const std::string sound = "[1, 2]";
  const Case cases[] = {
      {sound, sound, 2, sound, true},
      {sound, "[1, 2", 2, sound, false},
      {sound, int64_t{3}, 2, sound, false},
      {sound, engine::UnreadablePref{}, 2, sound, false},
      {"[1, ", "[1, 2", std::nullopt, std::nullopt, false},
      {std::nullopt, "[1, 2", std::nullopt, std::nullopt, false},
      {sound, std::nullopt, std::nullopt, std::nullopt, true},
  };
  for (const Case& test : cases) {
    // A copy left by the case before would otherwise serve in the cases that have none.
    std::filesystem::remove(folder / "prefs.sqlite.good");
    // A change without a value removes its key, here the coins of the case before.
    StoreInFile({{"list", test.lastGood}, {"coins", std::nullopt}});
    if (test.lastGood) Reopen();
    // The coins are added after the last good copy was made, so they tell the two saves apart.
    StoreInFile({{"list", test.stored}, {"coins", int64_t{7}}});

    Prefs::Open(engine::OpenSqlitePrefStore(file).store);
    EXPECT_EQ(Prefs::ReadString("list", ListLength), test.read);
    Prefs::Flush();
    // Turned down when the read above met damage, so that a poorer save does not replace the copy.
    // A list that is merely absent, as in the last case, is no damage.
    Prefs::KeepAsLastGood();
    EXPECT_EQ(Prefs::HasKey("list") ? std::optional(Prefs::GetString("list")) : std::nullopt,
              test.storedAfter);

    // The last good copy holds the coins only where this save was kept.
    Overwrite(file, "damaged");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), test.isKept ? 7 : 0);
  }
}

// Damage in a value that the start does not read is already in the copy that it keeps; the copy before
// serves.
TEST_F(Preferences, AValueFirstReadAfterTheSaveWasKeptComesBackFromTheCopyBefore) {
  StoreInFile({{"list", "[1, 2]"}});
  Reopen();
  StoreInFile({{"list", engine::UnreadablePref{}}});
  Prefs::Open(engine::OpenSqlitePrefStore(file).store);
  // Nothing has read the list yet, so the damaged save is kept. The sound copy moves back one
  // place, and the read below finds its 2 entries there.
  Prefs::KeepAsLastGood();
  EXPECT_EQ(Prefs::ReadString("list", ListLength), 2);
  Prefs::Flush();
  Reopen();
  EXPECT_EQ(Prefs::GetString("list"), "[1, 2]");
}

// The disk may have no room for a new file, or room for a part of one.
void NoInodeLeft(const std::filesystem::path& /*from*/, const std::filesystem::path& to) {
  throw std::filesystem::filesystem_error("cannot copy", to,
                                          std::make_error_code(std::errc::no_space_on_device));
}
// Leaves the first 1000 bytes at the target before it fails, so the next start meets a cut-off
// file instead of none.
void NoBlockLeft(const std::filesystem::path& from, const std::filesystem::path& to) {
  ASSERT_TRUE(engine::files::Replace(to, engine::files::Read(from)->substr(0, 1000)));
  NoInodeLeft(from, to);
}

TEST_F(Preferences, ARestoreThatFindsNoRoomKeepsTheLastGoodStartForTheNext) {
  for (const engine::CopyFile fault : {NoInodeLeft, NoBlockLeft}) {
    Reopen();
    Prefs::SetInt("coins", 500);
    Prefs::Flush();
    Reopen();
    Overwrite(file, std::string(5000, 'x'));
    // The failed restore must neither use up the last good copy nor leave a part of it that passes
    // for a sound save; the next start, with a working copy, proves both.
    EXPECT_THROW(engine::OpenSqlitePrefStore(file, fault), std::runtime_error);

    EXPECT_EQ(Reopen(), PrefRecovery::RESTORED_LAST_GOOD_START);
    EXPECT_EQ(Prefs::GetInt("coins"), 500);
  }
}

TEST_F(Preferences, AFailedWriteIsReportedAndTriedAgainAtTheNextFlush) {
  Reopen();
  sqlite3* rival = nullptr;
  sqlite3_open(file.c_str(), &rival);
  // Takes SQLite's write lock, so the flush below cannot write.
  sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  log.ExpectError("could not be saved");
  Prefs::SetInt("coins", 500);
  EXPECT_FALSE(Prefs::Flush());
  // Closing rolls the open transaction back and frees the lock.
  sqlite3_close(rival);

  // Nothing is set again here: the 500 was still waiting from the failed flush.
  EXPECT_TRUE(Prefs::Flush());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("coins"), 500);
}

}  // namespace
