/*
 * Checks the texts in which levels, packages, card matrices and lists of covered cards are stored.
 * Good texts are read and mostly written back, to show that values, order and number format
 * survive. Damaged ones end in one of three ways: the level and package readers throw FormatError,
 * the matrix reader returns an empty optional, and the list of covered cards drops the bad entries
 * and keeps the rest.
 */
#include "core/data/format/authoring_text.h"

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "core/data/format/bottom_cards.h"
#include "core/data/format/matrix_extensions.h"

namespace {

using Data::Cell;
using testing::ElementsAre;

// The numbers differ from member to member, so two members that were swapped would change the
// text.
TEST(AuthoringText, ALevelFileKeepsItsMembersInOrder) {
  const std::string text =
      R"({"width":1,"height":2,"carddeckcount":3,"carddeckChancePercent":4,"boardChancePercent":5,)"
      R"("jokercardChancePercent":6,"levelCost":7,"levelTime":8,"star1Score":9,"star2Score":10,)"
      R"("star3Score":11,"author":null,"cards":[{"x":1,"y":2,"z":3,"cardNumber":4,"cardAbility":5,)"
      R"("moveTurn":6,"randomChancePercent":7,"matrix4x4":"1\t0\n"}]})";
  Data::Level level = Data::ReadLevel(text);
  EXPECT_EQ(level.boardChancePercent, 5);
  // The key and the covered cards belong to the level in memory, not to its file, so setting them
  // must leave the text as it was.
  level.key = "not saved";
  level.cards.at(0).bottomCards = "";
  EXPECT_EQ(Data::WriteLevelFile(level), text);
}

TEST(AuthoringText, ThePackageFileHoldsWholeLevels) {
  std::vector<Data::Pack> packs(1);
  packs[0].name = "Reef";
  packs[0].desc = "";
  packs[0].reward = 50;
  packs[0].levels.emplace_back().levelIndex = 4;
  const std::string text = Data::WritePacks(packs);
  EXPECT_THAT(text, testing::StartsWith(R"([{"name":"Reef","index":0,"desc":"","reward":50,"levels":[{)"));
  EXPECT_EQ(Data::ReadPacks(text).at(0).levels.at(0).levelIndex, 4);
}

TEST(AuthoringText, DamagedTextsAreRefused) {
  // Nesting this deep would exhaust the stack of a reader that calls itself for each bracket
  // without a limit.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // 4294967297 is 2 to the power of 32 plus 1, and would pass as a width of 1 if it were cut to 32
  // bits.
  for (const std::string& text : {std::string(), std::string(R"({"width":)"), std::string("[]"),
                                  std::string(R"({"width":"3"})"), std::string(R"({"width":4294967297})"),
                                  std::string(R"({"cards":[1]})"), R"({"width":4,"x":)" + deep + "}"}) {
    EXPECT_THROW(Data::ReadLevel(text), Data::FormatError) << text.substr(0, 40);
  }
  // The lists have to be equally long, which the empty cost list is not, and a level count cannot
  // be negative.
  for (const char* text : {R"({"names":["a"],"desc":[""],"levelcount":[1],"reward":[1],"cost":[]})",
                           R"({"names":["a"],"desc":[""],"levelcount":[-1],"reward":[1],"cost":[1]})"}) {
    EXPECT_THROW(Data::ReadPackInfo(text), Data::FormatError) << text;
  }
}

TEST(MatrixText, ReadsRowsSeparatedByAnyWhiteSpace) {
  const glm::mat4 matrix =
      MatrixExtensions::GetMatrix(" 0 -2\t0  5\n2 0 0 6.5\r\n0 0 3 -7 0 0 0 1\n").value();
  // The text goes by rows and glm by columns, so the position is the fourth number of each row.
  // The scales are the lengths of the columns: (0, 2, 0) gives 2.
  EXPECT_EQ(MatrixExtensions::ExtractPosition(matrix), glm::vec3(5, 6.5f, -7));
  EXPECT_EQ(MatrixExtensions::ExtractScale(matrix), glm::vec3(2, 2, 3));
  EXPECT_NEAR(glm::degrees(glm::roll(MatrixExtensions::ExtractRotation(matrix))), 90, 1e-3);
  EXPECT_THAT(MatrixExtensions::ToText(matrix),
              testing::StartsWith("0.00000\t-2.00000\t0.00000\t5.00000\n2.0"));
}

TEST(MatrixText, ReportsATextWithoutSixteenNumbers) {
  // Fifteen numbers come first, so the last piece decides: nothing, a word, a decimal comma, or
  // something that is not a number.
  for (const std::string last : {"", "x", "1,5", "nan"}) {
    EXPECT_FALSE(MatrixExtensions::GetMatrix("1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 " + last)) << last;
  }
}

TEST(BottomCards, TruncatesDecimalsAndSkipsBrokenEntries) {
  // 4.9 is cut to 4. Dropped are the entry with two numbers, the letters, the empty entry, and
  // 1e30, which does not fit an int.
  EXPECT_THAT(Data::ParseBottomCards("2,0,1/4,0/a,b,c//1e30,0,0/4.9, 0, 1.0"),
              ElementsAre(Cell{2, 0, 1}, Cell{4, 0, 1}));
  EXPECT_EQ(Data::FormatBottomCards({{2, 0, 1}, {4, 0, 1}}), "2,0,1/4,0,1");
}

}  // namespace
