/*
 * Checks that a name read from an authoring file cannot lead out of the folder of its data set.
 */
#include "core/data/json_file_system.h"

#include <gmock/gmock.h>

#include "core/data/format/format_error.h"
#include "engine/storage/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The names that the authoring files link to come from the files themselves.
TEST(ResourceFileSystem, ReadsOnlyTheFilesOfItsDataSet) {
  const TempDir folder;
  // Declared after the folder, so it is destroyed first, while the folder still exists.
  const OnScopeExit endRun(engine::EndRun);
  ResourceFileSystem::SetDataPath(folder.Path());
  *ResourceFileSystem::subPath = "SET";
  ASSERT_TRUE(engine::files::Replace(folder / "Data/text/SET/Root.txt", "{}"));
  ASSERT_TRUE(engine::files::Replace(folder / "outside.txt", "outside's"));
  fs::create_symlink(folder / "outside.txt", folder / "Data/text/SET/linked.txt");

  ResourceFileSystem files;
  EXPECT_EQ(files.Read("Root"), "{}");
  // The first name climbs from Data/text/SET to a file that exists, so a missing file cannot
  // explain its refusal.
  for (const char* name : {"../../../outside", "/outside", "linked"}) {
    EXPECT_THROW(files.Read(name), Data::FormatError) << name;
  }
}

}  // namespace
