/*
 * Writes seven short lines into a small rolling log and compares the files that are left.
 */
#include <gmock/gmock.h>

#include "engine/storage/append_file.h"
#include "engine/storage/files.h"
#include "support/temp_dir.h"

namespace {

TEST(AppendFile, MovesTheOlderFilesAlongAndKeepsAsManyAsAsked) {
  const TempDir folder;
  const std::filesystem::path path = folder / "log";
  // Two lines of 5 bytes fill the 10 exactly, so the third starts a new file; 1111 and 2222 are
  // gone with the oldest.
  engine::AppendFile file(path, 10, 2);
  for (const char* line : {"1111\n", "2222\n", "3333\n", "4444\n", "5555\n", "6666\n", "7777\n"}) {
    ASSERT_TRUE(file.Append(line));
  }
  EXPECT_EQ(engine::files::Read(path), "7777\n");
  EXPECT_EQ(engine::files::Read(folder / "log.1"), "5555\n6666\n");
  EXPECT_EQ(engine::files::Read(folder / "log.2"), "3333\n4444\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "log.3"));
}

}  // namespace
