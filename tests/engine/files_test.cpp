/*
 * Works on real folders on disk to check how files in an opened folder are found, read, replaced
 * and moved aside, and how the player's own folder is made. A test builds its own TempDir, puts
 * links or odd files into it, and then makes its calls. It looks at the answers and also at what
 * lies elsewhere in the TempDir, since a link that was followed would leave its trace there.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/strange_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::files::Found;
using engine::files::OpenFolder;

// Nothing but a regular file of the player's is read or appended to, and whatever else stands in its place is
// moved aside whole, never followed and never waited for.
TEST(OpenFolder, TakesOnlyARegularFileOfThePlayersAndSetsAsideWhatElseStandsThere) {
  for (const StrangeFile& strange : StrangeFiles()) {
    const TempDir folder;
    fs::create_directory(folder / "data");
    // Lies outside the opened folder; its content is compared again at the end, so a write that
    // went through to it would show.
    ASSERT_TRUE(engine::files::Replace(folder / "outside", "outside's"));
    strange.put(folder / "data/file", folder / "outside");
    const OpenFolder door(folder / "data");

    EXPECT_EQ(door.Find("file"), Found::SOMETHING_ELSE) << strange.kind;
    EXPECT_EQ(door.Read("file"), std::nullopt) << strange.kind;
    EXPECT_EQ(door.OpenToAppend("file"), -1) << strange.kind;
    // SetAside answers the new name. The number rises past the names already taken, which is why
    // the second call further down gets file.damaged-2.
    EXPECT_EQ(door.SetAside("file"), "file.damaged-1") << strange.kind;
    EXPECT_EQ(door.Find("file"), Found::NOTHING) << strange.kind;
    EXPECT_NE(door.Find("file.damaged-1"), Found::NOTHING) << strange.kind;

    ASSERT_TRUE(door.Replace("file", "new")) << strange.kind;
    EXPECT_EQ(door.Find("file"), Found::PLAYERS_FILE) << strange.kind;
    EXPECT_EQ(door.Read("file"), "new") << strange.kind;
    // With true the name stays in use: "file" still reads "new" afterwards, where the plain call
    // above left nothing under it.
    EXPECT_EQ(door.SetAside("file", true), "file.damaged-2") << strange.kind;
    EXPECT_EQ(door.Read("file"), "new") << strange.kind;
    EXPECT_EQ(engine::files::Read(folder / "outside"), "outside's") << strange.kind;
    EXPECT_FALSE(fs::exists(folder / "outside.none")) << strange.kind;
  }
}

TEST(OpenFolder, OpensAnInnerFolderOnlyWhereNoLinkStands) {
  const TempDir folder;
  fs::create_directories(folder / "data/real");
  fs::create_directory(folder / "elsewhere");
  fs::create_directory_symlink(folder / "elsewhere", folder / "data/link");
  fs::create_directory_symlink(folder / "nowhere", folder / "data/dangling");
  const OpenFolder door(folder / "data");

  EXPECT_TRUE(door.Inner("real", false).IsOpen());
  EXPECT_TRUE(door.Inner("made", true).IsOpen());
  EXPECT_FALSE(door.Inner("missing", false).IsOpen());
  // Even with leave to make the folder, a link is refused. The dangling one matters most, as
  // making through it would create its target.
  for (const char* link : {"link", "dangling"}) EXPECT_FALSE(door.Inner(link, true).IsOpen()) << link;
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
  // Links are listed by name though they cannot be opened, and the refused "missing" has left no
  // entry.
  EXPECT_THAT(door.Names(), testing::ElementsAre("dangling", "link", "made", "real"));
}

// A folder that others may change could hold a link on the way that the folders are made through.
TEST(OpenFolder, MakesThePlayersFolderOnlyBelowOneThatOnlyThePlayerMayChange) {
  const TempDir folder;
  fs::create_directories(folder / "open");
  fs::create_directories(folder / "mine");
  fs::create_directory(folder / "elsewhere");
  fs::create_directory_symlink(folder / "elsewhere", folder / "open/link");
  fs::create_directory_symlink(folder / "nowhere", folder / "mine/dangling");
  // Comes last, once everything inside has been made. From here on any user could swap what stands
  // in this folder, so the way through it must be refused.
  fs::permissions(folder / "open", fs::perms::all);

  EXPECT_THAT(engine::files::MakePlayersFolder(folder / "open/link/data"),
              testing::Optional(testing::HasSubstr("may change the folder")));
  EXPECT_FALSE(fs::exists(folder / "elsewhere/data"));
  EXPECT_THAT(engine::files::MakePlayersFolder(folder / "mine/dangling/data"),
              testing::Optional(testing::HasSubstr("cannot be made")));
  EXPECT_FALSE(fs::exists(folder / "nowhere"));

  EXPECT_EQ(engine::files::MakePlayersFolder(folder / "mine/a/b"), std::nullopt);
  // The mask drops the set-user, set-group and sticky bits, leaving just the read, write and
  // search rights to compare.
  EXPECT_EQ(fs::status(folder / "mine/a/b").permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
