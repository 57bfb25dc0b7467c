#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/append_file.h"

// Names and texts, in the order in which they are written.
using EventFields = std::vector<std::pair<std::string, std::string>>;

// A file in the data folder with one JSON line for each event. It is made at the first event; once it is
// full it moves to NAME.1, in place of the one before. A link or a pipe in its place takes no event.
class EventFile {
 public:
  static constexpr uintmax_t kDefaultLimit = 4 << 20;

  explicit EventFile(std::string_view fileName, uintmax_t limit = kDefaultLimit);

  // Writes {"name": ..., "params": {...}, "time": ...}, and "context" unless it is empty.
  bool Append(std::string_view name, const EventFields& params, const EventFields& context = {});

 private:
  engine::AppendFile file;
  bool hasWarned = false;
};
