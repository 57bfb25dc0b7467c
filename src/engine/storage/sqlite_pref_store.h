#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/pref_store.h"

namespace engine {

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
// `PrefStore::KeepAsLastGood` kept, put back with `copy`. Throws std::runtime_error when the file cannot be
// opened for a reason other than damage, or the copy cannot be put back.
OpenedPrefStore OpenSqlitePrefStore(const std::filesystem::path& file, CopyFile copy = CopyToNewFile);

}  // namespace engine
