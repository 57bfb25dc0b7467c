#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// What a store holds that is none of the kinds that the game writes, such as a BLOB or a NULL: a value that
// is there, and that no reader takes.
struct UnreadablePref {
  bool operator==(const UnreadablePref&) const = default;
};

using PrefValue = std::variant<int64_t, double, std::string, UnreadablePref>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// A key without a value was deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// Where the preferences are kept between runs.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual PrefValues Load() = 0;
  // Stores all of the changes or none. With `toDisk`, they and all earlier ones also survive a power cut.
  virtual bool Write(const PrefChanges& changes, bool toDisk) = 0;
  // Copies what is stored to where a damaged store is restored from.
  virtual void KeepAsLastGood() {}
  // What that copy holds; nothing when there is none or it cannot be read.
  virtual PrefValues LoadLastGood() { return {}; }
};

}  // namespace engine
