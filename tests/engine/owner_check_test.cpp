#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/owner_check.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr gid_t kNoGroup = 65534;

// Where each user has a group of their own, as on Debian, a player's files and folders are writable by that
// group: it holds no one else, so they are still the player's alone.
TEST(OwnerCheck, TakesWhatThePlayersOwnGroupMayWriteAndRefusesAnotherGroup) {
  const passwd* player = getpwuid(geteuid());
  const group* own = getgrgid(getegid());
  if (!player || !own || std::string_view(own->gr_name) != player->pw_name || own->gr_mem[0] != nullptr) {
    GTEST_SKIP() << "the player has no group of their own";
  }
  const TempDir folder;
  const fs::path data = folder / "share/cardmere", file = data / "config.json";
  fs::create_directories(data);
  std::ofstream(file) << "{}";
  for (const fs::path& path : {folder / "share", data, file}) {
    fs::permissions(path, fs::perms::group_write, fs::perm_options::add);
    ASSERT_EQ(chown(path.c_str(), -1, getegid()), 0);
  }
  EXPECT_EQ(engine::files::WhyOthersMayChange(file), std::nullopt);
  EXPECT_EQ(engine::files::WhyOthersMayChange(data), std::nullopt);

  if (geteuid() != 0) return;
  ASSERT_EQ(chown((folder / "share").c_str(), -1, kNoGroup), 0);
  EXPECT_THAT(engine::files::WhyOthersMayChange(data), testing::Optional(testing::HasSubstr("may change")));
  ASSERT_EQ(chown(file.c_str(), -1, kNoGroup), 0);
  EXPECT_EQ(engine::files::WhyOthersMayChange(file), "others than its owner may write it");
}

}  // namespace
