// The level database as the game loads it from Data.Root.MASTER.bin or a data set, then as the board and the
// editor read each level: its checks, its cells and its matrices. A database that loads must also come back
// unchanged through the codec and through the editor's text form.
#include "core/data/format/authoring_text.h"
#include "core/data/format/bottom_cards.h"
#include "core/data/format/data_builder.h"
#include "core/data/format/level_check.h"
#include "core/data/format/matrix_extensions.h"
#include "fuzz_input.h"

namespace {

void ReadEachLevel(const Data::Root& root) {
  for (const Data::Pack& pack : root.packs) {
    for (const Data::Level& level : pack.levels) {
      Data::FindProblems(level);
      for (const Data::CardData& card : level.cards) {
        Data::FormatBottomCards(Data::ParseBottomCards(card.bottomCards));
        if (const auto matrix = MatrixExtensions::GetMatrix(card.matrix4x4)) {
          MatrixExtensions::ExtractRotation(*matrix);
          MatrixExtensions::ExtractScale(*matrix);
        }
      }
    }
  }
}

void ExpectStableForms(const Data::Root& root) {
  const std::string bytes = DataBuilder::Serialize(root);
  FUZZ_EXPECT(DataBuilder::Serialize(DataBuilder::Deserialize<Data::Root>(bytes)) == bytes);
  const std::string text = Data::WriteRoot(root);
  const std::string again = Data::WriteRoot(Data::ReadRoot(text));
  FUZZ_EXPECT(Data::WriteRoot(Data::ReadRoot(again)) == again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Data::Root root;
  try {
    root = DataBuilder::Deserialize<Data::Root>(FuzzInput(data, size).Rest());
  } catch (const Data::FormatError&) {
    return 0;
  }
  ReadEachLevel(root);
  ExpectStableForms(root);
  return 0;
}
