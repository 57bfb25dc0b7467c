/*
 * Lists what can stand in for a regular file, each kind with a function that makes it only when a
 * test calls it with the two paths.
 */
#include "support/strange_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

}  // namespace

std::vector<StrangeFile> StrangeFiles() {
  std::vector<StrangeFile> kinds = {
      {"a pipe", "a pipe", [](const fs::path& at, auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a folder", "a folder", [](const fs::path& at, auto&) { fs::create_directory(at); }},
      {"a link", "a link to a file",
       [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
      {"a link", "a dangling link",
       [](const fs::path& at, const fs::path& outside) {
         // No file is made under the longer name, so the link leads nowhere.
         fs::create_symlink(outside.string() + ".none", at);
       }},
  };
  // Giving a file away with chown needs root, so other users get the four kinds above and root
  // gets five.
  if (geteuid() == 0) {
    kinds.push_back({"a file of another user", "a file of another user", [](const fs::path& at, auto&) {
                       ASSERT_TRUE(engine::files::Replace(at, "another's"));
                       ASSERT_EQ(chown(at.c_str(), kNobody, kNobody), 0);
                     }});
  }
  return kinds;
}
