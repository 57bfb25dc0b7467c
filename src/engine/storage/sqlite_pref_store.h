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

// Opens or makes the SQLite file with the table `prefs`, and keeps a copy of it as of this start. Throws
// std::runtime_error when the file cannot be opened for a reason other than damage.
OpenedPrefStore OpenSqlitePrefStore(const std::filesystem::path& file);

}  // namespace engine
