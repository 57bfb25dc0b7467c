#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

constexpr size_t kReadLimit = size_t{256} << 20;

// Reads a regular file whole, or a link to one. A pipe, a device or a file larger than `limit` is refused at
// once: none of them can hold the main thread or fill the memory. For the files that ship with the game and
// for what the player names; the player's folders are read through an OpenFolder.
std::optional<std::string> Read(const std::filesystem::path& file, size_t limit = kReadLimit);

enum class Access { EVERYONE, OWNER_ONLY };

// Replaces the file whole or not at all, and has it on disk before it returns true. Makes missing folders.
// The new content goes to a file of its own, made afresh, so a link planted beside the file leads nowhere.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view content,
                           Access access = Access::EVERYONE);

// What stands at a name in a folder, seen without following a link.
enum class Found { NOTHING, PLAYERS_FILE, SOMETHING_ELSE };

// A folder opened once, and the one door to the files in it: each is opened by its bare name, never through
// a link, never waited for as a pipe, and only as a regular file of the player's. What is read and written
// through it stays in that folder, wherever its path and the links on it come to lead later.
class OpenFolder {
 public:
  // Opens nothing when the path leads to no folder. Links on the path are followed: the caller has checked
  // where it leads.
  explicit OpenFolder(std::filesystem::path folder);
  OpenFolder(OpenFolder&& other) noexcept;
  OpenFolder& operator=(OpenFolder&&) = delete;
  ~OpenFolder();

  bool IsOpen() const { return descriptor >= 0; }
  const std::filesystem::path& Path() const { return path; }
  int Descriptor() const { return descriptor; }
  // Whether the folder that was opened is `outer` or lies below it.
  bool LiesIn(const std::filesystem::path& outer) const;
  // A folder in this one that is no link, made for the player alone where `make` asks and it is missing.
  OpenFolder Inner(const std::string& name, bool make) const;

  // Nothing is found in a folder that could not be opened.
  Found Find(const std::string& name) const;
  // For a message: "a pipe", "a link", "a file of another user" and so on.
  std::string WhatIs(const std::string& name) const;
  std::optional<std::string> Read(const std::string& name, size_t limit = kReadLimit) const;
  // The file is replaced whole or not at all, through a draft NAME.new made afresh, and is on disk when it
  // returns true.
  [[nodiscard]] bool Replace(const std::string& name, std::string_view content,
                             Access access = Access::EVERYONE) const;
  // Writes a file under a name that nothing holds: a stale draft of that name is removed first.
  [[nodiscard]] bool WriteFresh(const std::string& name, std::string_view content,
                                Access access = Access::EVERYONE) const;
  // A descriptor for appending to the player's regular file, made for the player alone; -1 otherwise.
  int OpenToAppend(const std::string& name) const;
  bool Rename(const std::string& from, const std::string& to) const;
  // Only for drafts and names that another holds too: the game deletes nothing of the player's.
  bool Remove(const std::string& name) const;
  // Moves whatever stands at the name, file, folder or link, to the first free NAME.damaged-N, and answers
  // that name. With `keepInPlace`, a file stays at its name too until something takes its place, and one that
  // has a second name aside already keeps that one.
  std::optional<std::string> SetAside(const std::string& name, bool keepInPlace = false) const;
  std::vector<std::string> Names() const;

 private:
  OpenFolder(std::filesystem::path folder, int descriptor);

  std::filesystem::path path;
  int descriptor = -1;
};

// The folder that holds `file`, opened from `root` down through no link, and made for the player where
// `make` asks; a file outside `root` has its folder opened by its path.
OpenFolder FolderOf(const std::filesystem::path& root, const std::filesystem::path& file, bool make);

// Whether a name from outside stays in the folder that it is appended to: as one piece, or as a path.
bool IsBareName(std::string_view name);
bool StaysInside(std::string_view relativePath);

}  // namespace engine::files
