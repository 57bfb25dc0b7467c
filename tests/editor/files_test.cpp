/*
 * Checks what the editor does to files: saving and opening levels, packaging, the bulk change, the
 * export tree and playing a level. A test works in the folder of a Designer or Project, often
 * changes files behind the editor's back, and then looks at the status text, the board still in
 * memory and the files on disk. A refused step has to leave the board and the files as they were.
 * ExpectError is called ahead of the step that fails.
 */
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "core/data/data_container.h"
#include "editor/files/level_export.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/designer.h"
#include "support/level_game.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

namespace {

// Saves a board of one card under each number.
void SaveLevels(Designer& designer, const std::vector<int>& numbers) {
  designer.Place(0, 0);
  for (const int number : numbers) {
    // Setting the number loads nothing, so the same board goes under each one, and the last number
    // stays the current one.
    designer.Editor().levelIndex = number;
    designer.Editor().SaveLevel();
  }
}

TEST(EditorFiles, EveryShippedLevelIsInViewAndSavesAgainUnchanged) {
  Designer designer;
  const Data::AuthoringFolder shipped(SourceDir() / "assets", "MASTER");
  fs::create_directories(designer.files.Path());
  fs::copy(shipped.LevelFolder(), designer.files.LevelFolder());
  // Without this an empty folder would end the loop at once, and the test would pass having
  // compared nothing.
  ASSERT_TRUE(shipped.HasLevel(200));
  const Object& board = designer.Get("EditorScene/board");
  for (int number = 1; shipped.HasLevel(number); ++number) {
    designer.Editor().OpenLevel(number);
    designer.Frames();
    // With the file gone, the text compared next can come from the save alone.
    fs::remove(designer.files.LevelPath(number));
    designer.Editor().SaveLevel();
    ASSERT_EQ(designer.LevelText(number), Data::ReadWholeFile(shipped.LevelPath(number))) << number;

    const Rect bounds = designer.Editor().BoardBounds();
    for (const Vec2 corner : {bounds.min, bounds.max}) {
      const Vec2 point = designer.PointOf(corner);
      // Null means that nothing is hit; otherwise the foremost collider must belong to the board,
      // or something else hides that corner.
      const BoxCollider* front = BoxCollider::At(point);
      ASSERT_TRUE(point.x > 0 && (!front || front->GetObject().IsWithin(board))) << number;
    }
  }
}

TEST(EditorFiles, ANewBoardTakesTheFirstFreeNumberAndNextCanSaveACopy) {
  Designer designer;
  SaveLevels(designer, {1, 2, 4});
  // Level 5 has no file, so next keeps the board of level 4 and the save writes it as 5.
  designer.Click("next");
  designer.Click("save");
  EXPECT_EQ(designer.LevelText(5), designer.LevelText(4));

  // Number 3 is the first gap in 1, 2, 4, 5. The empty board is saved all the same, with a remark
  // in the status.
  designer.Click("new");
  designer.Click("save");
  EXPECT_EQ(designer.LevelText(3),
            R"({"width":10,"height":3,"carddeckcount":5,"carddeckChancePercent":50,"boardChancePercent":0,)"
            R"("jokercardChancePercent":0,"levelCost":0,"levelTime":0,"star1Score":0,"star2Score":0,)"
            R"("star3Score":0,"author":null,"cards":[]})");
  EXPECT_THAT(designer.Status(), HasSubstr("the board has no cards"));
}

TEST(EditorFiles, AFailureNamesTheFileAndLeavesTheBoardAndTheFileAlone) {
  Designer designer;
  SaveLevels(designer, {1});
  const std::string sound = designer.LevelText(1);
  designer.Place(4, 0);
  designer.ExpectError("2.txt");
  // Cut off in the middle, a card at column 19 where 20 tiles let one start no further than 18, a
  // piece missing from a text inside the JSON, and a width far too large.
  for (const std::string& damaged : {sound.substr(0, 60), text::Replace(sound, R"("x":0)", R"("x":19)"),
                                     text::Replace(sound, "1.00000\\n", ""),
                                     text::Replace(sound, R"("width":10)", R"("width":1000000)")}) {
    Data::WriteWholeFile(designer.files.LevelPath(2), damaged);
    designer.Editor().OpenLevel(2);
    EXPECT_THAT(designer.Status(), testing::StartsWith("Data/text/MASTER/levels/2.txt: "));
    EXPECT_EQ(std::pair(designer.Editor().totalCardCount, designer.Editor().width), std::pair(2, 10));
    EXPECT_EQ(designer.LevelText(2), damaged);
  }

  Data::WriteWholeFile(designer.files.LevelPath(2), sound);
  designer.Editor().OpenLevel(2);
  designer.Place(4, 0);
  fs::remove(designer.files.LevelPath(2));
  fs::create_directory(designer.files.LevelPath(2));
  designer.Click("save");
  EXPECT_THAT(designer.Status(), HasSubstr("2.txt: cannot be written"));
  EXPECT_TRUE(designer.Editor().HasUnsavedChanges());
}

TEST(EditorFiles, OpensOnlyRegularFilesOfASoundSizeAndNeverWaitsForOne) {
  Designer designer;
  SaveLevels(designer, {1});
  {
    // Sparse: it takes no room on the disk.
    std::ofstream large(designer.files.LevelPath(2));
  }
  fs::resize_file(designer.files.LevelPath(2), Data::kLargestFile + 1);
  // Either of these could hang a reader that simply opened it: /dev/zero never ends, and opening a
  // pipe to read waits until someone opens it to write.
  fs::create_symlink("/dev/zero", designer.files.LevelPath(3));
  ASSERT_EQ(mkfifo(designer.files.LevelPath(4).c_str(), 0600), 0);

  for (const auto& [number, reason] :
       {std::pair{2, "is larger than 16 MB"}, {3, "is not a regular file"}, {4, "is not a regular file"}}) {
    designer.ExpectError(fmt::format("{}.txt", number));
    designer.Editor().OpenLevel(number);
    EXPECT_THAT(designer.Status(),
                AllOf(testing::StartsWith(fmt::format("Data/text/MASTER/levels/{}.txt: ", number)),
                      HasSubstr(reason)));
    EXPECT_EQ(designer.Editor().totalCardCount, 1) << number;
  }
}

TEST(EditorFiles, WritesNothingThroughAPlantedLink) {
  Designer designer;
  const TempDir outside;
  const fs::path planted = outside / "planted";
  ASSERT_TRUE(engine::files::Replace(planted, "untouched"));
  SaveLevels(designer, {1});
  Data::WriteWholeFile(designer.files.PackInfoPath(),
                       R"({"names":["a"],"desc":["x"],"levelcount":[2],"reward":[7],"cost":[100]})");
  // A write to the ".new" name that followed the link would end up in the planted file.
  for (const fs::path& file : {designer.files.LevelPath(2), designer.files.PackPath()}) {
    fs::create_symlink(planted, file.string() + ".new");
  }

  designer.Editor().levelIndex = 2;
  designer.Editor().SaveLevel();
  designer.Click("package");
  EXPECT_EQ(engine::files::Read(planted), "untouched");
  for (const fs::path& file : {designer.files.LevelPath(2), designer.files.PackPath()}) {
    // symlink_status looks at the entry itself, so a link that had been moved into place would
    // show.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
  }
  EXPECT_EQ(designer.LevelText(2), designer.LevelText(1));
}

TEST(EditorFiles, RefusesALevelFolderThatLeadsOutOfTheDataFolder) {
  Designer designer;
  const TempDir outside;
  fs::create_directories(designer.files.Path());
  fs::create_directory_symlink(outside.Path(), designer.files.LevelFolder());
  designer.Place(0, 0);
  designer.ExpectError("levels");
  designer.Click("save");
  EXPECT_THAT(designer.Status(), HasSubstr("Data/text/MASTER/levels leads out of the data folder"));
  EXPECT_TRUE(fs::is_empty(outside.Path()));
  EXPECT_TRUE(designer.Editor().HasUnsavedChanges());

  // One that stays inside is as good as a folder.
  fs::remove(designer.files.LevelFolder());
  fs::create_directory(designer.files.Path() / "kept");
  // The target is relative to the folder that holds the link, so it stays inside the data folder.
  fs::create_directory_symlink("kept", designer.files.LevelFolder());
  designer.Click("save");
  EXPECT_TRUE(fs::is_regular_file(designer.files.Path() / "kept/1.txt"));
}

TEST(EditorFiles, WritesNothingOutsideWhileTheLevelFolderIsTurnedOutward) {
  const Project project;
  const TempDir outside;
  const fs::path levels = project.files.LevelFolder();
  fs::create_directories(project.files.Path() / "kept");
  fs::create_directory_symlink("kept", levels);
  std::atomic<bool> isDone = false;
  std::thread turner([&] {
    const fs::path turned = levels.string() + ".turned";
    for (bool isOutward = true; !isDone; isOutward = !isOutward) {
      fs::create_directory_symlink(isOutward ? outside.Path() : fs::path("kept"), turned);
      // Renaming puts the new link over the old one in a single step, so the path leads outward or
      // inward at each moment but is never absent.
      fs::rename(turned, levels);
    }
  });
  int refused = 0;
  constexpr int kSaves = 400;
  for (int save = 0; save < kSaves; ++save) {
    try {
      // Numbers 1 and 2 take turns. A folder found to lead out raises FormatError, and that counts
      // as refused.
      project.files.SaveLevel(1 + save % 2, Data::Level{.width = 10, .height = 3});
    } catch (const Data::FormatError&) {
      ++refused;
    }
  }
  isDone = true;
  // The thread uses locals of this test, so it has to end before they go; after that the folder no
  // longer changes either.
  turner.join();
  EXPECT_TRUE(fs::is_empty(outside.Path()));
  // Both bounds matter: with no save refused, or with all of them, the saves would not have met
  // both directions and the empty folder would prove little.
  EXPECT_GT(refused, 0) << "the folder led outward at some saves";
  EXPECT_LT(refused, kSaves) << "and inward at others";
}

TEST(EditorFiles, SaveLeavesALevelFileThatItCouldNotOpenAsItIs) {
  Designer designer;
  SaveLevels(designer, {1});
  const fs::path refused = designer.files.LevelPath(2);
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"33 deep", [&] { Data::WriteWholeFile(refused, std::string(33, '[') + std::string(33, ']')); }},
      {"17 MB",
       [&] {
         // The unnamed stream creates the file and closes it at the end of the statement; 17 << 20
         // bytes is 1 MB over the limit.
         std::ofstream{refused};
         fs::resize_file(refused, 17 << 20);
       }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(refused.c_str(), 0600), 0); }}};
  for (const auto& [name, arrange] : cases) {
    designer.Editor().OpenLevel(1);
    arrange();
    // file_size fails on a pipe, so whatever is not a regular file counts as 0.
    const auto size = [&] { return fs::is_regular_file(refused) ? fs::file_size(refused) : 0; };
    const std::pair before(fs::status(refused).type(), size());
    designer.ExpectError("2.txt");
    designer.Click("next");
    EXPECT_THAT(designer.Status(), HasSubstr("levels/2.txt: ")) << name;

    // The number is now 2 while the board is still that of level 1, so an ordinary save would
    // replace the file that could not be opened.
    designer.Click("save");
    EXPECT_THAT(designer.Status(), HasSubstr("Level 2 was not opened, so Save leaves")) << name;
    EXPECT_EQ(std::pair(fs::status(refused).type(), size()), before) << name;
    fs::remove(refused);
  }

  // Without the file, the board is saved in its place, as on any number without one.
  designer.Click("save");
  EXPECT_EQ(designer.LevelText(2), designer.LevelText(1));
}

TEST(EditorFiles, PackagesKeepTheirRangesAroundAMissingLevel) {
  Designer designer;
  SaveLevels(designer, {1, 3, 4, 5});
  Data::WriteWholeFile(
      designer.files.PackInfoPath(),
      R"({"names":["a","b"],"desc":["x","y"],"levelcount":[3,2],"reward":[7,8],"cost":[100,200]})");
  designer.Click("package");

  const std::string text = Data::ReadWholeFile(designer.files.PackPath());
  EXPECT_THAT(text, testing::StartsWith(R"([{"name":"a","index":0,"desc":"x","reward":7,"levels":[{)"));
  const std::vector<Data::Pack> packs = Data::ReadPacks(text);
  // The info asks for three levels here, but 2 is missing and just one is packed; with the two of
  // the second pack that makes the 3 of 5 in the status.
  EXPECT_EQ(packs.at(0).levels.size(), 1u);
  const Data::Level& last = packs.at(1).levels.at(1);
  // The index counts from 0 within the pack, and the cost is the 200 of the pack's entry in the
  // info.
  EXPECT_EQ(std::tuple(last.packIndex, last.levelIndex, last.levelCost), std::tuple(1, 1, 200));
  EXPECT_THAT(designer.Status(), AllOf(HasSubstr("3 of 5"), HasSubstr("level 2")));
}

TEST(EditorFiles, TheBulkChangeGoesByLevelIdAndWritesNothingWhenALevelIsMalformed) {
  Designer designer;
  SaveLevels(designer, {1, 2, 3});
  const std::string untouched = designer.LevelText(1);
  const fs::path info = designer.folder / "Data/EditorLevelInfo/info.txt";
  Data::WriteWholeFile(info, R"([{"levelId":9}, {"levelId":3,"levelTime":60,"carddeckCount":12,)"
                             R"("carddeckchancepercent":30,"boardChancePercent":40}])");
  designer.Click("bulk");
  const Data::Level changed = designer.files.LoadLevel(3);
  EXPECT_EQ(std::tuple(changed.levelTime, changed.carddeckcount, changed.carddeckChancePercent,
                       changed.boardChancePercent),
            std::tuple(60, 12, 30, 40));
  EXPECT_THAT(designer.Status(), HasSubstr("no such level: 9"));
  EXPECT_EQ(designer.TextOf("carddeckCount"), "12") << "level 3 is open";

  Data::WriteWholeFile(designer.files.LevelPath(2), "{");
  // Level 1 stands before the broken level 2 in the list, so the levels have to be read before the
  // first one is written.
  Data::WriteWholeFile(info, R"([{"levelId":1}, {"levelId":2}])");
  designer.ExpectError("2.txt");
  designer.Click("bulk");
  EXPECT_EQ(designer.LevelText(1), untouched);
}

// The export goes to the project folder that the editor was given, not to wherever the game was started.
TEST(EditorFiles, TheExportTreeStaysInItsFolder) {
  Designer designer;
  const fs::path project = designer.folder.Path();
  Data::Root root;
  root.packs.resize(9);
  // The number in a folder's name is the pack's place, counted from 0 in three digits, and the
  // rest keeps letters and digits: "Sea side_1." becomes 007_Seaside1 and "/../../up" becomes
  // 008_up. The level files count from 1.
  root.packs[7] = {.name = "Sea side_1.", .levels = {{.levelCost = 1}, {.levelCost = 2}}};
  root.packs[8] = {.name = "/../../up", .levels = {{}}};
  ExportLevels(root, project, "B");
  const fs::path tree = project / "Assets/Data/text/B/000_NORMAL";
  EXPECT_EQ(Data::ReadLevel(Data::ReadWholeFile(tree / "007_Seaside1/2.txt")).levelCost, 2);
  EXPECT_TRUE(fs::exists(tree / "008_up/1.txt"));
  for (const char* set : {"..", "../x", "/tmp"}) {
    EXPECT_THROW(ExportLevels(root, project, set), Data::FormatError);
  }

  designer.Click("export");
  const auto packages = fs::directory_iterator(project / "Assets/Data/text/MASTER/000_NORMAL");
  EXPECT_EQ(std::distance(begin(packages), end(packages)), std::ssize(DataContainer::Data().packs));
}

// A link on the way out of the project folder makes nothing outside: no folder, no file, and no file is read
// through one.
TEST(EditorFiles, ReadsMakesAndExportsNothingThroughALinkThatLeadsOut) {
  Designer designer;
  const fs::path project = designer.folder.Path();
  const TempDir outside;
  SaveLevels(designer, {1});
  ASSERT_TRUE(engine::files::Replace(outside / "level.txt", designer.LevelText(1)));

  // The target holds a sound level, so the link is the sole reason for the refusal.
  fs::create_symlink(outside / "level.txt", designer.files.LevelPath(2));
  designer.ExpectError("2.txt");
  designer.Editor().OpenLevel(2);
  EXPECT_THAT(designer.Status(), HasSubstr("levels/2.txt: is not a regular file"));

  const Data::AuthoringFolder other(project, "OTHER");
  fs::create_directory_symlink(outside.Path(), project / "Data/text/OTHER");
  EXPECT_THROW(other.SaveLevel(1, Data::Level{.width = 10, .height = 3}), Data::FormatError);
  fs::create_directory_symlink(outside.Path(), project / "Assets");
  EXPECT_THROW(ExportLevels(DataContainer::Data(), project, "MASTER"), Data::FormatError);
  EXPECT_THAT(engine::files::OpenFolder(outside.Path()).Names(), testing::ElementsAre("level.txt"));
}

TEST(EditorPlay, ALevelIsPlayedToItsEndBesideARunningGameAndLeadsBack) {
  Designer designer;
  // Holds the lock that a running game would hold on the data folder; play must work in spite of
  // it.
  const engine::FolderLock runningGame(designer.DataDir());
  designer.Click("play");
  EXPECT_THAT(designer.Status(), HasSubstr("Save level 1 first"));
  designer.Click("ranks/FIVE");
  designer.Place(8, 2);
  designer.Click("save");
  // Placed after the save: play deals the saved level, so just the FIVE is uncovered there, and
  // this card must be back on the board afterwards.
  designer.Place(0, 0);
  lobby::SetOwned("hammer", 1);
  designer.Click("play");

  lobby::AwaitScene(designer, "PlayScene");
  ASSERT_TRUE(designer.WaitUntil(LevelGame::IsAtRest));
  EXPECT_THAT(LevelGame::UncoveredRanks(), testing::ElementsAre(5));
  designer.Tap("PlayScene/hammer");
  designer.Wait(1);
  designer.Tap(LevelGame::Uncovered(5).GetObject());
  lobby::AwaitPopup(designer, "ResultPopup");
  designer.Wait(2);
  designer.Tap("ResultPopup/next");

  lobby::AwaitScene(designer, "EditorScene");
  EXPECT_EQ(designer.Editor().totalCardCount, 2) << "the unsaved card is still there";
  designer.Place(0, 0);
  EXPECT_EQ(designer.Editor().totalCardCount, 3);
  // Playing from the editor must not leave a store of its own in the data folder of the running
  // game.
  EXPECT_FALSE(fs::exists(designer.DataDir() / "prefs.sqlite"));
}

}  // namespace
