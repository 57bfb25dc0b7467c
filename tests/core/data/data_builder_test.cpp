#include "core/data/format/data_builder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Bytes(const std::string& hex) {
  std::istringstream stream(hex);
  std::string bytes;
  for (int byte = 0; stream >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

// Every field has a value of its own, so that two swapped fields show.
Data::Root FullTree() {
  Data::Root root;
  root.gameData.key = "g";
  Data::Pack& pack = root.packs.emplace_back();
  pack.key = "p";
  pack.name = "n";
  pack.index = 2;
  pack.desc = "d";
  pack.reward = 300;
  Data::Level& level = pack.levels.emplace_back();
  level.key = "l";
  level.author = "a";
  level.packIndex = 1;
  level.levelIndex = 2;
  level.width = 3;
  level.height = 4;
  level.carddeckcount = 5;
  level.carddeckChancePercent = 6;
  level.levelCost = 8;
  level.jokercardChancePercent = 9;
  level.levelTime = 11;
  level.star1Score = 12;
  level.star2Score = 13;
  level.star3Score = 14;
  level.boardChancePercent = 15;
  level.cards.push_back({1, 2, 3, 4, 7, 8, 9, "m", "b"});
  return root;
}

const std::string kFullTree = Bytes(
    "0a 04 a2 06 01 67 "                                                  // gameData
    "12 49 0a 01 6e 10 02 1a 01 64 20 ac 02 "                             // the package
    "2a 38 08 01 10 02 18 03 20 04 28 05 30 06 "                          // its level
    "3a 14 08 01 10 02 18 03 20 04 2a 01 6d 32 01 62 38 07 40 08 48 09 "  // its card
    "40 08 48 09 58 0b 60 0c 68 0d 70 0e 78 0f a2 06 01 6c aa 06 01 61 "  // the rest of the level
    "a2 06 01 70");                                                       // the package's key

TEST(DataBuilder, WritesAndReadsEveryFieldByteForByte) {
  EXPECT_EQ(DataBuilder::Serialize(FullTree()), kFullTree);
  EXPECT_EQ(DataBuilder::Serialize(DataBuilder::Deserialize<Data::Root>(kFullTree)), kFullTree);
}

TEST(DataBuilder, LeavesOutZerosAndAbsentTextsOnly) {
  Data::CardData card;
  EXPECT_EQ(DataBuilder::Serialize(card), "");
  EXPECT_EQ(DataBuilder::Serialize(card, DataBuilder::Zeros::Write),
            Bytes("08 00 10 00 18 00 20 00 38 00 40 00 48 00"));

  card.x = -1;
  card.matrix4x4 = "";
  const std::string bytes = Bytes("08 ff ff ff ff ff ff ff ff ff 01 2a 00");
  EXPECT_EQ(DataBuilder::Serialize(card), bytes);
  EXPECT_EQ(DataBuilder::Serialize(DataBuilder::Deserialize<Data::CardData>(bytes)), bytes);
}

TEST(DataBuilder, ReadsFieldsInAnyOrderAndSkipsUnknownOnes) {
  // Height, field 10, field 50, then the width twice.
  const auto level = DataBuilder::Deserialize<Data::Level>(Bytes("20 04 50 07 92 03 02 18 09 18 01 18 03"));
  EXPECT_EQ(level.width, 3);
  EXPECT_EQ(level.height, 4);

  // A package, the game data, another package, the game data again.
  const auto root =
      DataBuilder::Deserialize<Data::Root>(Bytes("12 02 10 05 0a 04 a2 06 01 67 12 02 10 06 0a 00"));
  ASSERT_EQ(root.packs.size(), 2u);
  EXPECT_EQ(root.packs[0].index, 5);
  EXPECT_EQ(root.packs[1].index, 6);
  EXPECT_EQ(root.gameData.key, "g");
}

TEST(DataBuilder, RefusesDamagedBytes) {
  for (const char* hex : {
           "12 02 10 80",           // a varint cut short
           "12 05 10 01",           // a length past the end
           "12 ff ff ff ff 0f",     // an absurd length
           "10 01",                 // a package as a number
           "12 05 2a 03 1a 01 41",  // a level's width as a text
           "00 00",                 // field 0
       }) {
    EXPECT_THROW(DataBuilder::Deserialize<Data::Root>(Bytes(hex)), Data::FormatError) << hex;
  }
}

}  // namespace
