#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Names and texts, in the order in which they are written.
using EventFields = std::vector<std::pair<std::string, std::string>>;

// A file in the data folder with one JSON line for each event. It is made at the first event; once it is
// full it moves to NAME.1, in place of the one before.
class EventFile {
 public:
  static constexpr uintmax_t kDefaultLimit = 4 << 20;

  explicit EventFile(std::string_view fileName, uintmax_t limit = kDefaultLimit);

  // Writes {"name": ..., "params": {...}, "time": ...}, and "context" unless it is empty.
  bool Append(std::string_view name, const EventFields& params, const EventFields& context = {});

 private:
  void MakeRoom(size_t bytes);

  std::filesystem::path path;
  uintmax_t limit;
  uintmax_t size = 0;
  std::ofstream stream;
  bool hasWarned = false;
};
