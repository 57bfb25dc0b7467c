#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files that ship with the game, by name: "Quest/quest" is "Quest/quest.json" in the first resource
// folder that has it. A name may leave out the endings ".json" and ".txt", and cannot leave the folders.
class Resources {
 public:
  static void SetFolders(std::vector<std::filesystem::path> folders);

  static std::optional<std::filesystem::path> Find(std::string_view name);
  // For a resource that may be absent.
  static std::optional<std::string> TryRead(std::string_view name);
  // A missing resource is logged as an error that names it.
  static std::optional<std::string> Read(std::string_view name);
};

}  // namespace engine
