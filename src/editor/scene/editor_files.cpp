// Saving, loading and playing a level, and the operations on all levels.

#include <fmt/format.h>

#include <numeric>

#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "core/data/format/level_check.h"
#include "editor/files/bulk_change.h"
#include "editor/files/level_export.h"
#include "editor/panel/status_line.h"
#include "editor/scene/editor_scene_handler.h"
#include "editor/scene/play_test.h"

namespace fs = std::filesystem;

namespace {

// The list must not be empty. Three problems read as the first one and (+2).
std::string FirstOf(const std::vector<std::string>& problems) {
  return problems.size() == 1 ? problems[0] : fmt::format("{} (+{})", problems[0], problems.size() - 1);
}

// An error of the file system counts as absence and does not throw, as Attempt would not catch it.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

int CountLevels(const std::vector<Data::Pack>& packs) {
  int count = 0;
  for (const Data::Pack& pack : packs) count += static_cast<int>(pack.levels.size());
  return count;
}

}  // namespace

EditorSceneHandler::Stored::Stored(int number, Data::Level level) : number(number), level(std::move(level)) {
  // Copied from the member, since the parameter of the same name has been moved from.
  Data::Level withoutAuthor = this->level;
  withoutAuthor.author = {};
  board = Data::WriteLevelFile(withoutAuthor);
}

Data::AuthoringFolder EditorSceneHandler::Folder() const { return {dataFolder, DataContainer::GetPostfix()}; }

std::string EditorSceneHandler::Shortened(const std::string& withPaths) const {
  // The empty part puts a separator at the end of the folder, so that work/a.txt becomes a.txt and
  // not /a.txt.
  return text::Replace(withPaths, (dataFolder / "").string(), "");
}

// The log gets the full paths and the status line the shortened ones. Exceptions of other types
// pass through.
void EditorSceneHandler::Attempt(const Action& operation) {
  try {
    operation();
  } catch (const Data::FormatError& failure) {
    Log::Error("{}", failure.what());
    status->Fail(Shortened(failure.what()));
  }
}

// Takes the first gap: with levels 1, 2 and 4 in the folder it gives 3.
int EditorSceneHandler::GetNextLevelIndex() const {
  const Data::AuthoringFolder folder = Folder();
  int number = 1;
  while (folder.HasLevel(number)) ++number;
  return number;
}

bool EditorSceneHandler::HasUnsavedChanges() const {
  // With nothing stored under this number there is no text to compare with, and a single card
  // counts as a change.
  if (!stored || stored->number != levelIndex) return !cardList.empty();
  const Data::Text& savedAuthor = stored->level.author;
  // An absent author and an empty one differ. The board is written out only when the authors
  // agree.
  return author != savedAuthor || author.IsPresent() != savedAuthor.IsPresent() ||
         Data::WriteLevelFile(BoardRecord()) != stored->board;
}

void EditorSceneHandler::SaveLevel() {
  Attempt([this] {
    // A file that could not be opened, or that came after the board, is not the board's to replace.
    if ((!stored || stored->number != levelIndex) && Folder().HasLevel(levelIndex)) {
      return status->Warn("editor_not_opened", levelIndex, Shortened(Folder().LevelPath(levelIndex)));
    }
    const Data::Level level = ToRecord();
    Folder().SaveLevel(levelIndex, level);
    // Follows the write, so that a save that throws leaves the changes marked as unsaved.
    stored.emplace(levelIndex, level);
    Log::Info("<color=lime>{0} Level Save!</color>", levelIndex);
    // Problems do not stop the save, so an unfinished level can be kept; PlayGame is what refuses
    // it.
    const std::vector<std::string> problems = Data::FindProblems(level);
    if (!problems.empty()) return status->Warn("editor_saved_unsound", levelIndex, FirstOf(problems));
    status->Confirm("editor_saved", levelIndex, Shortened(Folder().LevelPath(levelIndex)));
  });
}

Data::Level EditorSceneHandler::ReadLevelFile() const {
  Data::Level level = Folder().LoadLevel(levelIndex);
  std::vector<std::string> damage = Data::FindDamage(level);
  if (level.width < 1 || level.width > kLargestWidth || level.height < 1 || level.height > kLargestHeight) {
    // Replaces the list, so a bad size is reported ahead of other damage.
    damage = {fmt::format("a grid of {} x {} cards cannot be edited", level.width, level.height)};
  }
  if (damage.empty()) return level;
  throw Data::FormatError(Folder().LevelPath(levelIndex).string() + ": " + FirstOf(damage));
}

void EditorSceneHandler::LoadLevel() {
  cardNum = CARD_NUM::RANDOM;
  cardAbility = CARD_ABILITY::BASE;
  Attempt([this] {
    if (!Folder().HasLevel(levelIndex))
      return status->Inform("editor_no_file", levelIndex, GetTextPath().string());
    // The file is read and checked before Show clears the board, so a bad one leaves the old board
    // standing.
    Show(ReadLevelFile());
    // Taken from the board and not from the file, since the editor writes cards in the order of
    // the tiles; a file in another order would otherwise look changed at once.
    stored.emplace(levelIndex, ToRecord());
    status->Inform("editor_loaded", levelIndex, Shortened(Folder().LevelPath(levelIndex)));
  });
}

// Plays the file and not the board, and warns when the two differ.
void EditorSceneHandler::PlayGame() {
  Attempt([this] {
    if (!Folder().HasLevel(levelIndex)) return status->Warn("editor_save_first", levelIndex);
    const Data::Level level = ReadLevelFile();
    // The game only ever gets levels that have passed this check.
    const std::vector<std::string> problems = Data::FindProblems(level);
    if (!problems.empty()) return status->Warn("editor_unplayable", levelIndex, FirstOf(problems));
    HasUnsavedChanges() ? status->Warn("editor_played_file", levelIndex)
                        : status->Inform("editor_played", levelIndex);
    StartPlayTest(level);
  });
}

void EditorSceneHandler::MakePackage() {
  Attempt([this] {
    const Data::AuthoringFolder folder = Folder();
    if (!Exists(folder.PackInfoPath())) return status->Warn("editor_missing", folder.PackInfoPath().string());
    const PackInfo info = folder.LoadPackInfo();
    const std::vector<Data::Pack> packs = folder.BuildPacks(info);
    // The packs are written before the counts are compared, so both warnings below come with the
    // packs already saved.
    folder.SavePacks(packs);

    const int packed = CountLevels(packs);
    // Sums the counts of the packs that were built: 2 packs with counts of 20, 20 and 30 want 40
    // levels.
    const int64_t wanted =
        std::accumulate(info.levelcount.begin(), info.levelcount.begin() + std::ssize(packs), int64_t{0});
    if (packed < wanted) return status->Warn("editor_packed_short", packed, wanted, GetNextLevelIndex());
    if (folder.HasLevel(packed + 1)) return status->Warn("editor_packed_more", packed, packed + 1);
    status->Confirm("editor_packed", packed, Shortened(folder.PackPath()));
  });
}

void EditorSceneHandler::AuthorAllLevel() {
  Attempt([this] {
    const std::string set = Prefs::GetString(DataSetLoader::DATA_SET_KEY);
    // Exports the loaded data and not the level files of the authoring folder.
    const fs::path folder =
        ExportLevels(DataContainer::Data(), dataFolder, set.empty() ? DataSetLoader::MASTER_NAME : set);
    status->Confirm("editor_exported", CountLevels(DataContainer::Data().packs),
                    fs::absolute(folder).string());
  });
}

void EditorSceneHandler::ChangeLevelInfo() {
  Attempt([this] {
    const fs::path file = dataFolder / "Data/EditorLevelInfo/info.txt";
    if (!Exists(file)) return status->Warn("editor_missing", file.string());
    const BulkChange change = ApplyBulkChange(file, Folder());
    // The open level takes its new values too, or the next save would put the old ones back.
    for (const LevelInfo& entry : change.applied) {
      if (!stored || stored->number != entry.levelId) continue;
      Data::Level level = ToRecord();
      Apply(entry, level);
      // The board and the stored level each take the change, so edits that were not saved still
      // count as unsaved. The separate copy is needed because emplace destroys the old value
      // first.
      Data::Level saved = stored->level;
      Apply(entry, saved);
      stored.emplace(entry.levelId, std::move(saved));
      Show(level);
    }
    if (change.unknownIds.empty()) return status->Confirm("editor_changed", change.applied.size());
    const std::string ids = fmt::format("{}", fmt::join(change.unknownIds, ", "));
    Log::Warning("{}: skipped the unknown levels {}", file.string(), ids);
    status->Warn("editor_changed_some", change.applied.size(), ids);
  });
}
