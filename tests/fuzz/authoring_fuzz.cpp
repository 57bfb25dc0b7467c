// The texts that the editor and the level compiler read: a level file, the package description, the package
// file, a whole exported database, a bulk-change file, or a whole data set (the package description on the
// first line, then one level file a line) as the level compiler reads it. The first byte chooses the reader;
// in the text of the first five, a run such as "\x01" "100000" "[" stands for that many brackets.
// What reads without a FormatError is checked as a level is before it is compiled, and must read back as it
// was written.
#include <unistd.h>

#include "core/data/format/authoring_text.h"
#include "core/data/format/database_compiler.h"
#include "core/data/format/level_check.h"
#include "core/data/format/whole_file.h"
#include "fuzz_input.h"

namespace {

void CheckLevels(const std::vector<Data::Pack>& packs) {
  for (const Data::Pack& pack : packs) {
    for (const Data::Level& level : pack.levels) Data::FindProblems(level);
  }
}

void ReadLevel(std::string_view text) {
  const Data::Level level = Data::ReadLevel(text);
  Data::FindProblems(level);
  const std::string record = Data::WriteLevelRecord(level);
  FUZZ_EXPECT(Data::WriteLevelRecord(Data::ReadLevel(record)) == record);
  const std::string file = Data::WriteLevelFile(level);
  FUZZ_EXPECT(Data::WriteLevelFile(Data::ReadLevel(file)) == file);
}

void ReadPacks(std::string_view text) {
  const std::vector<Data::Pack> packs = Data::ReadPacks(text);
  CheckLevels(packs);
  const std::string written = Data::WritePacks(packs);
  FUZZ_EXPECT(Data::WritePacks(Data::ReadPacks(written)) == written);
}

void ReadRoot(std::string_view text) {
  const Data::Root root = Data::ReadRoot(text);
  CheckLevels(root.packs);
  const std::string written = Data::WriteRoot(root);
  FUZZ_EXPECT(Data::WriteRoot(Data::ReadRoot(written)) == written);
}

// A few levels are enough to reach every path of the compiler.
constexpr int kMostLevelFiles = 8;

void CompileFolder(FuzzInput& input) {
  static const std::filesystem::path kDataFolder =
      std::filesystem::temp_directory_path() / ("cardmere-fuzz-" + std::to_string(getpid()));
  std::filesystem::remove_all(kDataFolder);
  const Data::AuthoringFolder folder(kDataFolder, "");
  Data::WriteWholeFile(folder.PackInfoPath(), input.TakeLine());
  for (int number = 1; number <= kMostLevelFiles && !input.Rest().empty(); ++number) {
    Data::WriteWholeFile(folder.LevelPath(number), input.TakeLine());
  }
  const Data::Root root = Data::CompileDatabase(folder);
  FUZZ_EXPECT(!root.packs.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t reader = input.TakeByte() % 6;
  const std::string text = reader < 5 ? ExpandRuns(input.Rest()) : "";
  try {
    switch (reader) {
      case 0:
        ReadLevel(text);
        break;
      case 1:
        Data::ReadPackInfo(text);
        break;
      case 2:
        ReadPacks(text);
        break;
      case 3:
        ReadRoot(text);
        break;
      case 4:
        Data::ReadLevelInfos(text);
        break;
      default:
        CompileFolder(input);
        break;
    }
    // NOLINTNEXTLINE(bugprone-empty-catch): refusing bad input is the expected outcome
  } catch (const Data::FormatError&) {
  }
  return 0;
}
