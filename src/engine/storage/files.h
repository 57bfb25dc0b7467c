#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

constexpr size_t kReadLimit = size_t{256} << 20;

// Reads a regular file whole, or a link to one. A pipe, a device or a file larger than `limit` is refused at
// once: none of them can hold the main thread or fill the memory.
std::optional<std::string> Read(const std::filesystem::path& file, size_t limit = kReadLimit);

enum class Access { EVERYONE, OWNER_ONLY };

// Replaces the file whole or not at all, and has it on disk before it returns true. Makes missing folders.
// The new content goes to a file of its own, made afresh, so a link planted beside the file leads nowhere.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view content,
                           Access access = Access::EVERYONE);

// A folder opened once, links followed. What is read and written through it stays in that folder, wherever
// its path and the links on it come to lead later.
class OpenFolder {
 public:
  // Opens nothing when the path leads to no folder.
  explicit OpenFolder(std::filesystem::path folder);
  OpenFolder(OpenFolder&& other) noexcept;
  OpenFolder& operator=(OpenFolder&&) = delete;
  ~OpenFolder();

  bool IsOpen() const { return descriptor >= 0; }
  // Whether the folder that was opened is `outer` or lies below it.
  bool LiesIn(const std::filesystem::path& outer) const;
  // As the functions of the same names, for a bare name in the folder.
  std::optional<std::string> Read(const std::string& name, size_t limit = kReadLimit) const;
  [[nodiscard]] bool Replace(const std::string& name, std::string_view content,
                             Access access = Access::EVERYONE) const;

 private:
  std::filesystem::path path;
  int descriptor = -1;
};

// Whether a name from outside stays in the folder that it is appended to: as one piece, or as a path.
bool IsBareName(std::string_view name);
bool StaysInside(std::string_view relativePath);

}  // namespace engine::files
