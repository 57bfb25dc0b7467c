#include "engine/storage/sqlite_pref_store.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

fs::path LastGoodCopyOf(const fs::path& file) { return file.string() + ".good"; }

// Files beside the save that hold nothing of the player's unless they are regular files of theirs.
constexpr const char* kBesideTheSave[] = {"-wal",      "-shm",      ".new",     ".good",
                                          ".good-wal", ".good-shm", ".good.new"};

struct SqliteError : std::runtime_error {
  SqliteError(int code, const char* message) : runtime_error(message), code(code) {}
  // A plain error can only mean that the table is not ours.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  int code;
};

std::string ColumnText(const Statement& row, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
}

// A BLOB or a NULL is none of the kinds that the game writes, yet it is there: a flipped bit in a record's
// type makes one, and taking it as missing would lose the value with its last good copy.
PrefValue ColumnValue(const Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
      return int64_t{sqlite3_column_int64(row.get(), column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row.get(), column);
    case SQLITE_TEXT:
      return ColumnText(row, column);
    default:
      return UnreadablePref{};
  }
}

void Bind(const Statement& statement, int place, int64_t value) {
  sqlite3_bind_int64(statement.get(), place, value);
}
void Bind(const Statement& statement, int place, double value) {
  sqlite3_bind_double(statement.get(), place, value);
}
void Bind(const Statement& statement, int place, const std::string& value) {
  sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}
void Bind(const Statement& statement, int place, UnreadablePref /*value*/) {
  sqlite3_bind_null(statement.get(), place);
}

// One open file, with what reading and writing it takes.
class Connection {
 public:
  Connection(const fs::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    database.reset(opened);
    Check(result);
  }

  sqlite3* Get() const { return database.get(); }

  void Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw SqliteError(result, sqlite3_errmsg(database.get()));
  }

  void Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
  }

  void CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check");
    if (!Step(check) || ColumnText(check, 0) != "ok")
      throw SqliteError(SQLITE_CORRUPT, "it fails its integrity check");
  }

  PrefValues ReadAll() {
    PrefValues all;
    for (const Statement row = Prepare("SELECT key, value FROM prefs"); Step(row);) {
      all[ColumnText(row, 0)] = ColumnValue(row, 1);
    }
    return all;
  }

 private:
  Database database{nullptr, sqlite3_close_v2};
};

class SqlitePrefStore final : public PrefStore {
 public:
  // A file that is known to have held preferences is damaged when their table is gone.
  SqlitePrefStore(const fs::path& file, bool mustHaveTable)
      : file(file), connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3_busy_timeout(connection.Get(), 200);
    // Until the file has proved sound, closing it must leave it and its log as they are.
    sqlite3_db_config(connection.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection.CheckIntegrity();
    if (mustHaveTable) connection.ReadAll();
    connection.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    connection.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // A file that the player may not write opens for reading alone, and would take no flush.
    if (sqlite3_db_readonly(connection.Get(), "main") != 0)
      throw SqliteError(SQLITE_READONLY, "it opens for reading alone");
    values = connection.ReadAll();
    sqlite3_db_config(connection.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  PrefValues Load() override { return std::move(values); }

  bool Write(const PrefChanges& changes, bool toDisk) override {
    try {
      connection.Execute("BEGIN IMMEDIATE");
      for (const auto& [key, value] : changes) WriteOne(key, value);
      connection.Execute("COMMIT");
      // A checkpoint syncs the log, and with it every earlier flush.
      if (toDisk)
        connection.Check(
            sqlite3_wal_checkpoint_v2(connection.Get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
      return true;
    } catch (const SqliteError& error) {
      sqlite3_exec(connection.Get(), "ROLLBACK", nullptr, nullptr, nullptr);
      Log::Error("The preferences could not be saved: {}", error.what());
      return false;
    }
  }

  // The copy is written into an empty file made afresh, which then takes the copy's name.
  void KeepAsLastGood() override {
    const std::string copy = LastGoodCopyOf(file).filename();
    const std::string draft = copy + ".new";
    try {
      if (!folder.WriteFresh(draft, "", files::Access::OWNER_ONLY))
        throw std::runtime_error(fmt::format("{} cannot be made", draft));
      const Statement vacuum = connection.Prepare("VACUUM INTO ?");
      Bind(vacuum, 1, (folder.Path() / draft).string());
      connection.Step(vacuum);
      if (!folder.Rename(draft, copy)) throw std::runtime_error(fmt::format("{} cannot be renamed", draft));
    } catch (const std::runtime_error& error) {
      folder.Remove(draft);
      Log::Warning("No copy of the preferences could be kept: {}", error.what());
    }
  }

  // The copy is a whole file of its own, which nothing writes while it is read.
  PrefValues LoadLastGood() override {
    if (folder.Find(LastGoodCopyOf(file).filename()) != files::Found::PLAYERS_FILE) return {};
    try {
      Connection copy(LastGoodCopyOf(file), SQLITE_OPEN_READONLY);
      copy.CheckIntegrity();
      return copy.ReadAll();
    } catch (const SqliteError& error) {
      Log::Warning("The last good copy of the preferences cannot be read: {}", error.what());
      return {};
    }
  }

 private:
  void WriteOne(const std::string& key, const std::optional<PrefValue>& value) {
    const Statement statement = connection.Prepare(
        value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
    Bind(statement, 1, key);
    if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
    connection.Step(statement);
  }

  fs::path file;
  files::OpenFolder folder{file.parent_path()};
  Connection connection;
  PrefValues values;
};

// Keeps a damaged file under a name of its own. Its log goes with it, since it belongs to no other file. The
// file itself stays in place until something takes its place, so that no kill leaves the folder without a
// save that the next start would read.
std::string SetAside(const files::OpenFolder& folder, const std::string& name) {
  const std::optional<std::string> aside = folder.SetAside(name, true);
  if (!aside)
    throw std::runtime_error(fmt::format("{} cannot be set aside", (folder.Path() / name).string()));
  for (const char* ending : {"-wal", "-shm"}) {
    if (folder.Find(name + ending) != files::Found::NOTHING) folder.Rename(name + ending, *aside + ending);
  }
  Log::Warning("The damaged preferences were set aside as {}", (folder.Path() / *aside).string());
  return *aside;
}

// A pipe, a folder or a link where a copy or a companion of the save belongs holds nothing of the player's,
// and opening it could wait for ever. It is moved out of the way.
void SetAsideWhatHoldsNothing(const files::OpenFolder& folder, const std::string& name) {
  for (const char* ending : kBesideTheSave) {
    const std::string beside = name + ending;
    if (folder.Find(beside) != files::Found::SOMETHING_ELSE) continue;
    const std::string what = folder.WhatIs(beside);
    const auto aside = folder.SetAside(beside);
    if (!aside) {
      throw RefusedSave(
          fmt::format("{} is {}, and cannot be set aside", (folder.Path() / beside).string(), what));
    }
    Log::Warning("{} is {}, not a file of the player's, and was set aside as {}",
                 (folder.Path() / beside).string(), what, *aside);
  }
}

// Null for a damaged file.
std::unique_ptr<SqlitePrefStore> TryOpen(const fs::path& file, bool mustHaveTable) {
  try {
    return std::make_unique<SqlitePrefStore>(file, mustHaveTable);
  } catch (const SqliteError& error) {
    if (!error.MeansDamage())
      throw RefusedSave(fmt::format("the save {} cannot be written: {}", file.string(), error.what()));
  }
  return nullptr;
}

// The copy is made under a new name first, so that a disk without room leaves every file as it was, and the
// next start can try again.
void PutBack(const files::OpenFolder& folder, const fs::path& lastGood, const fs::path& file, CopyFile copy) {
  const std::string draft = file.filename().string() + ".new";
  try {
    copy(lastGood, folder.Path() / draft);
  } catch (const fs::filesystem_error& error) {
    folder.Remove(draft);
    throw std::runtime_error(fmt::format("The last good preferences {} could not be put back: {}",
                                         lastGood.string(), error.code().message()));
  }
  SetAside(folder, file.filename());
  if (!folder.Rename(draft, file.filename()))
    throw std::runtime_error(
        fmt::format("The last good preferences could not take the place of {}", file.string()));
}

}  // namespace

// A read and a write of a file made afresh, each through the door of its folder. A save has no bound but the
// disk's.
void CopyToNewFile(const fs::path& from, const fs::path& to) {
  constexpr size_t kAnySize = std::numeric_limits<size_t>::max() / 4;
  const std::optional<std::string> content =
      files::OpenFolder(from.parent_path()).Read(from.filename(), kAnySize);
  if (!content) throw fs::filesystem_error("cannot read", from, std::make_error_code(std::errc::io_error));
  if (!files::OpenFolder(to.parent_path()).WriteFresh(to.filename(), *content, files::Access::OWNER_ONLY))
    throw fs::filesystem_error("cannot write", to, std::error_code(errno, std::generic_category()));
}

OpenedPrefStore OpenSqlitePrefStore(const fs::path& file, CopyFile copy) {
  const files::OpenFolder folder(file.parent_path());
  const std::string name = file.filename(), lastGood = LastGoodCopyOf(file).filename();
  if (!folder.IsOpen())
    throw RefusedSave(fmt::format("the folder of the save {} cannot be opened", file.string()));
  SetAsideWhatHoldsNothing(folder, name);
  const files::Found save = folder.Find(name);
  if (save == files::Found::SOMETHING_ELSE)
    throw RefusedSave(
        fmt::format("the save {} cannot be used, because it is {}", file.string(), folder.WhatIs(name)));
  const bool hasLastGood = folder.Find(lastGood) == files::Found::PLAYERS_FILE;
  // Whoever removes the file means to start afresh; the last good copy stays until the new save replaces it.
  if (auto store = TryOpen(file, save == files::Found::PLAYERS_FILE && hasLastGood))
    return {std::move(store), PrefRecovery::NOT_NEEDED};
  if (hasLastGood) {
    PutBack(folder, LastGoodCopyOf(file), file, copy);
    if (auto store = TryOpen(file, true)) return {std::move(store), PrefRecovery::RESTORED_LAST_GOOD_START};
  }
  SetAside(folder, name);
  folder.Remove(name);
  return {std::make_unique<SqlitePrefStore>(file, false), PrefRecovery::STARTED_AFRESH};
}

}  // namespace engine
