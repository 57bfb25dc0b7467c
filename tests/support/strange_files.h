#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What may stand where the game expects a regular file of the player's: each kind puts itself at a path. A
// link leads to a file outside, which must stay as it is.
struct StrangeFile {
  // What the game calls it, and what the test does.
  const char* what;
  const char* kind;
  std::function<void(const std::filesystem::path& at, const std::filesystem::path& outside)> put;
};

// The kinds that the running user can make: a file of another user needs root.
std::vector<StrangeFile> StrangeFiles();
