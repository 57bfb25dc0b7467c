#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/files.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "cardmere-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
  path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

fs::path BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Read from a file rather than compiled in, so that checkouts in different places share compiled objects.
fs::path SourceDir() { return engine::files::Read(BuildDir() / "source_dir.txt").value(); }
