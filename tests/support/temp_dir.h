#pragma once

#include <filesystem>

// A fresh folder that is removed with all in it.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

// Where the running program was built, and where its sources are.
std::filesystem::path BuildDir();
std::filesystem::path SourceDir();
