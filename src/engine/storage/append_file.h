#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace engine {

// A file of the player's that lines are appended to, made for the player alone. It is opened only as a
// regular file of the player's and not through a link, so a link or a pipe in its place takes nothing. Once
// it would grow past `limit` it moves to NAME.1, and NAME.1 to NAME.2 and so on, keeping `olderFiles` of
// them.
class AppendFile {
 public:
  AppendFile(std::filesystem::path path, uintmax_t limit, int olderFiles);
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;
  ~AppendFile();

  // False when the file cannot be opened or written; the next call tries again.
  bool Append(std::string_view text);
  const std::filesystem::path& Path() const { return path; }

 private:
  void MoveAside();
  bool Open();
  void Close();

  std::filesystem::path path;
  std::string name;
  std::optional<files::OpenFolder> folder;
  uintmax_t limit;
  int olderFiles;
  int descriptor = -1;
  uintmax_t size = 0;
};

}  // namespace engine
