#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/pref_store.h"

namespace engine {

// A save that the game cannot write, or that is no regular file of the player's: a start on it would lose
// everything played. The program refuses it as it refuses a bad option.
struct RefusedSave : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// What became of a file that was found damaged. It is set aside in either case, never deleted.
enum class PrefRecovery { NOT_NEEDED, RESTORED_LAST_GOOD_START, STARTED_AFRESH };

struct OpenedPrefStore {
  std::unique_ptr<PrefStore> store;
  PrefRecovery recovery = PrefRecovery::NOT_NEEDED;
};

// Copies a file whole to a name that is not taken. Throws std::filesystem::filesystem_error, as when the disk
// is full.
using CopyFile = void (*)(const std::filesystem::path& from, const std::filesystem::path& to);
void CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Opens or makes the SQLite file with the table `prefs`; a damaged one gives way to the copy that
// `PrefStore::KeepAsLastGood` kept, put back with `copy`. A last good copy or a companion file that is no
// regular file of the player's is set aside. Throws RefusedSave when the save cannot be written or is no
// regular file of the player's, std::runtime_error when the copy cannot be put back.
OpenedPrefStore OpenSqlitePrefStore(const std::filesystem::path& file, CopyFile copy = CopyToNewFile);

}  // namespace engine
