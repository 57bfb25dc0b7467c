#include <fmt/core.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/storage/owner_check.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr gid_t kNoGroup = 65534;
// No user or group of this machine need have it: an access list may name any number.
constexpr int kStranger = 54321;
constexpr int kSkipped = 77;

// Runs `check` in a child that sees these as the machine's users and groups; the machine's own files stay
// as they are. Nothing when the child cannot have a view of its own.
std::optional<int> SeeingUsers(const std::string& users, const std::string& groups,
                               const std::function<int()>& check) {
  const TempDir folder;
  std::ofstream(folder / "passwd") << users;
  std::ofstream(folder / "group") << groups;
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount((folder / "passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
        mount((folder / "group").c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0) {
      _exit(kSkipped);
    }
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == kSkipped) return std::nullopt;
  return WEXITSTATUS(status);
}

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

// The user of a group is whoever has it as their primary group, as much as whoever it lists.
TEST(OwnerCheck, TakesThePlayersGroupOnlyWhileNoOtherUserIsInIt) {
  if (geteuid() != 0 || getegid() != 0) GTEST_SKIP() << "needs root to show the game other users";
  const TempDir folder;
  const fs::path data = folder / "data";
  fs::create_directory(data);
  fs::permissions(data, fs::perms::owner_all | fs::perms::group_all);
  ASSERT_EQ(chown(data.c_str(), 0, 0), 0);
  const std::string root = "root:x:0:0:root:/root:/bin/sh\n";
  struct Case {
    const char* name;
    std::string users, groups;
    bool isTaken;
  };
  const Case cases[] = {
      {"a group of the player's alone", root, "root:x:0:\n", true},
      {"another user's primary group", root + "other:x:1001:0::/home/other:/bin/sh\n", "root:x:0:\n", false},
      {"a group that lists another user", root + "other:x:1001:1001::/home/other:/bin/sh\n",
       "root:x:0:other\n", false}};
  for (const Case& test : cases) {
    const std::optional<int> isTaken =
        SeeingUsers(test.users, test.groups, [&] { return engine::files::WhyOthersMayChange(data) ? 0 : 1; });
    if (!isTaken) GTEST_SKIP() << "no view of its own for a child";
    EXPECT_EQ(*isTaken, test.isTaken) << test.name;
  }
}

// An access list can let others write what its mode keeps to the player.
TEST(OwnerCheck, RefusesWhatAnAccessListLetsOthersWrite) {
  if (std::system("command -v setfacl >/dev/null") != 0) GTEST_SKIP() << "setfacl is not installed";
  struct Case {
    const char* name;
    const char* onFolderAbove;
    const char* onData;
    const char* onFile;
    const char* why;
  };
  const std::string player = fmt::format("u:{}:rwx", geteuid());
  const std::string stranger = fmt::format("u:{}:rwx", kStranger);
  const std::string strangersGroup = fmt::format("g:{}:rwx", kStranger);
  const std::string readingStranger = fmt::format("u:{}:r-x", kStranger);
  const std::string maskedStranger = fmt::format("u:{}:rwx,m::r-x", kStranger);
  const Case cases[] = {
      {"another user may write the folder", nullptr, stranger.c_str(), nullptr,
       "others than its owner may write it"},
      {"another group may write the folder", nullptr, strangersGroup.c_str(), nullptr,
       "others than its owner may write it"},
      {"another user may write the file", nullptr, nullptr, stranger.c_str(),
       "others than its owner may write it"},
      {"another user may write the folder above", stranger.c_str(), nullptr, nullptr,
       "others than the player may change the folder"},
      {"another user may only read", nullptr, readingStranger.c_str(), readingStranger.c_str(), nullptr},
      {"the mask takes writing away", nullptr, maskedStranger.c_str(), maskedStranger.c_str(), nullptr},
      {"the list names the player", player.c_str(), player.c_str(), player.c_str(), nullptr}};
  for (const Case& test : cases) {
    const TempDir folder;
    const fs::path above = folder / "share", data = above / "cardmere", file = data / "config.json";
    fs::create_directories(data);
    std::ofstream(file) << "{}";
    for (const fs::path& path : {above, data, file}) fs::permissions(path, fs::perms::owner_all);
    for (const auto& [path, entries] :
         {std::pair{above, test.onFolderAbove}, {data, test.onData}, {file, test.onFile}}) {
      if (!entries) continue;
      ASSERT_EQ(std::system(fmt::format("setfacl -m '{}' '{}'", entries, path.string()).c_str()), 0);
    }
    const fs::path& checked = test.onFile ? file : data;
    if (test.why) {
      EXPECT_THAT(engine::files::WhyOthersMayChange(checked), testing::Optional(testing::HasSubstr(test.why)))
          << test.name;
    } else {
      EXPECT_EQ(engine::files::WhyOthersMayChange(checked), std::nullopt) << test.name;
    }
  }
}

}  // namespace
