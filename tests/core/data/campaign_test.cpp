// What the game, the tutorial and the editor rely on in the levels that ship.

#include <gmock/gmock.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>

#include "core/data/format/bottom_cards.h"
#include "core/data/format/card_kinds.h"
#include "core/data/format/database_compiler.h"
#include "core/data/format/level_grid.h"
#include "core/data/format/matrix_extensions.h"
#include "core/data/format/whole_file.h"
#include "support/temp_dir.h"

namespace {

using enum Data::CardKind::Code;
using Data::CardData;
using Data::Level;
using testing::Contains;
using testing::Not;

Data::AuthoringFolder Shipped() { return {SourceDir() / "assets", "MASTER"}; }

// Compiled at the first call and kept until the program ends, so the tests of one run share the
// work and may hold references into it.
const std::vector<Data::Pack>& Packs() {
  static const Data::Root root = Data::CompileDatabase(Shipped());
  return root.packs;
}

const Level& LevelAt(int pack, int index) { return Packs().at(pack).levels.at(index); }

// The trace adds the level's key to a failure inside the check, which by itself would not say
// which level it was in.
void ForEachLevel(const auto& check) {
  for (const Data::Pack& pack : Packs()) {
    for (const Level& level : pack.levels) {
      SCOPED_TRACE(level.key.c_str());
      check(level);
    }
  }
}

// A card's outline on the board.
struct Outline {
  // The matrix columns give the outline: the fourth is the centre, the first two are the
  // directions of the card's sides.
  explicit Outline(const CardData& card) {
    const glm::mat4 matrix = MatrixExtensions::GetMatrix(card.matrix4x4).value();
    centre = glm::vec2(matrix[3]);
    across = glm::vec2(matrix[0]);
    up = glm::vec2(matrix[1]);
  }

  // How far the card extends from its centre along the axis. An upright card reaches half its
  // width along (1, 0) and half its height along (0, 1); a turned one gets a share of both.
  float Reach(glm::vec2 axis) const {
    return (std::abs(glm::dot(across, axis)) * Data::Grid::kCardWidth +
            std::abs(glm::dot(up, axis)) * Data::Grid::kCardHeight) /
           2;
  }

  // Negative when there is a gap.
  float Overlap(const Outline& other) const {
    // Two rectangles are apart exactly when a gap shows along one of their four side directions,
    // so the smallest overlap over these decides. The values are true distances only for
    // directions of length 1, which holds for cards that are not scaled. The start value merely
    // caps the result.
    float depth = Data::Grid::kCardHeight;
    for (const glm::vec2 axis : {across, up, other.across, other.up}) {
      depth =
          std::min(depth, Reach(axis) + other.Reach(axis) - std::abs(glm::dot(centre - other.centre, axis)));
    }
    return depth;
  }

  glm::vec2 centre{}, across{}, up{};
};

// For each card, the positions of the cards that cannot be reached before it has gone.
std::vector<std::set<size_t>> Beneath(const Level& level) {
  std::multimap<int, size_t> byLayer;
  std::map<Data::Cell, size_t> positions;
  for (size_t i = 0; i < level.cards.size(); ++i) {
    byLayer.emplace(level.cards[i].z, i);
    positions[CellOf(level.cards[i])] = i;
  }
  std::vector<std::set<size_t>> beneath(level.cards.size());
  // Goes from the lowest layer up, so the set of a covered card is complete before a card above it
  // copies that set. With A on B and B on C, B gets C first, and A then gets both.
  for (const auto& [layer, i] : byLayer) {
    for (const Data::Cell cell : Data::ParseBottomCards(level.cards[i].bottomCards)) {
      beneath[i].insert(positions[cell]);
      beneath[i].insert(beneath[positions[cell]].begin(), beneath[positions[cell]].end());
    }
  }
  return beneath;
}

// Starts with the whole level and removes each card that another one names as covered. The loop
// runs over the level itself, so erasing from the copy does not disturb it.
std::vector<CardData> Uncovered(const Level& level) {
  std::vector<CardData> cards = level.cards;
  for (const CardData& top : level.cards) {
    for (const Data::Cell cell : Data::ParseBottomCards(top.bottomCards)) {
      std::erase_if(cards, [&](const CardData& card) { return CellOf(card) == cell; });
    }
  }
  return cards;
}

auto OfRank(int rank) { return testing::Field(&CardData::cardNumber, rank); }
auto OfAbility(int ability) { return testing::Field(&CardData::cardAbility, ability); }
// For this ability moveTurn holds the number of layers.
auto Moss(int layers) {
  return testing::AllOf(OfAbility(MULTIBARRIER), testing::Field(&CardData::moveTurn, layers));
}

TEST(Campaign, HasSixteenPackagesOfLevelsThatAllDiffer) {
  ASSERT_EQ(Packs().size(), 16u);
  for (const Data::Pack& pack : Packs()) EXPECT_EQ(pack.levels.size(), pack.index == 0 ? 10u : 15u);
  std::set<std::string> layouts;
  ForEachLevel([&](const Level& level) {
    // The layout joins the matrices only, so two levels that differ just in ranks or abilities
    // count as the same. A repeated layout makes insert report false.
    std::string layout;
    for (const CardData& card : level.cards) layout += card.matrix4x4;
    EXPECT_TRUE(layouts.insert(layout).second);
  });
}

TEST(Campaign, WhatCoversOnScreenCoversInTheDataAndTheReverse) {
  constexpr float kHair = 0.01f;  // Less than a pixel.
  ForEachLevel([&](const Level& level) {
    const std::vector<Outline> outlines(level.cards.begin(), level.cards.end());
    const auto beneath = Beneath(level);
    for (size_t i = 0; i < level.cards.size(); ++i) {
      const auto bottoms = Data::ParseBottomCards(level.cards[i].bottomCards);
      for (size_t j = 0; j < level.cards.size(); ++j) {
        // With equal layers this holds in both directions, so cards of one layer must not overlap
        // by more than a hair.
        const bool drawnOver = i != j && level.cards[i].z >= level.cards[j].z;
        const float overlap = outlines[i].Overlap(outlines[j]);
        // A card named as covered must be on a lower layer or the same one, and at least touch the
        // card that names it. These are the direct entries only.
        if (std::ranges::count(bottoms, CellOf(level.cards[j])) > 0) {
          EXPECT_TRUE(drawnOver && overlap > -kHair) << i << " holds down " << j << " without hiding it";
        } else if (drawnOver && overlap > kHair) {
          // Here an indirect hold is enough: the hidden card may be held by a third card that lies
          // between the two.
          EXPECT_TRUE(beneath[i].contains(j)) << i << " hides " << j << " without holding it down";
        }
      }
    }
  });
}

// The play scene scales a board about the origin and only ever moves it up to centre it.
TEST(Campaign, BoardsAreSmallEnoughToReadAndStartBelowTheMiddleOfThePlayArea) {
  ForEachLevel([](const Level& level) {
    // Both corners start at the origin, so it is always part of the measured area, even when the
    // cards all lie to one side.
    glm::vec2 low(0), high(0);
    for (const CardData& card : level.cards) {
      const Outline outline(card);
      const glm::vec2 reach(outline.Reach({1, 0}), outline.Reach({0, 1}));
      low = glm::min(low, outline.centre - reach);
      high = glm::max(high, outline.centre + reach);
    }
    EXPECT_LE(high.x - low.x, 34);
    EXPECT_LE(high.y - low.y, 14);
    // A board from -6 to 8 just passes both limits: it is 14 high and its middle is at 1.
    EXPECT_LE((low.y + high.y) / 2, 1);
  });
}

TEST(Campaign, SpecialCardsCannotBlockOneAnother) {
  const auto isLink = [](const CardData& card) {
    return card.cardAbility == LINK1 || card.cardAbility == LINK2;
  };
  ForEachLevel([&](const Level& level) {
    const auto beneath = Beneath(level);
    for (size_t i = 0; i < level.cards.size(); ++i) {
      for (size_t j = 0; j < level.cards.size(); ++j) {
        const CardData &a = level.cards[i], &b = level.cards[j];
        // A link can be taken only with a partner in view, so one that lies on another, directly
        // or through cards between, might hide the partner it waits for.
        EXPECT_FALSE(isLink(a) && isLink(b) && beneath[i].contains(j)) << "a link lies on a link";
        // The ink reaches two cells each way, corners included. A card is not compared with
        // itself, since its distance of 0 would count as inked.
        const bool inks =
            i != j && a.cardAbility == CURTAIN && std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2;
        EXPECT_FALSE(inks && b.cardAbility == CURTAIN) << "a curtain inks a curtain";
      }
    }
  });
}

TEST(Campaign, EachSpecialCardFirstAppearsUncoveredAtItsLesson) {
  // A place is the package and then the level, both from zero. Pairs compare by package first, so
  // (1, 9) comes before (2, 4). The moss has two lessons, told apart by its layers.
  const std::pair<std::pair<int, int>, testing::Matcher<CardData>> lessons[] = {
      {{0, 9}, OfAbility(BARRIER)}, {{1, 9}, OfAbility(LINK1)}, {{2, 4}, OfAbility(RANDOM)},
      {{4, 9}, OfAbility(MOVE)},    {{9, 0}, Moss(2)},          {{12, 0}, Moss(3)},
      {{15, 4}, OfAbility(CURTAIN)}};
  for (const auto& lesson : lessons) {
    ForEachLevel([&](const Level& level) {
      const std::pair place(level.packIndex, level.levelIndex);
      // Each line reads as a condition: before its lesson the card appears nowhere, not even
      // covered, and at the lesson it lies uncovered. Later levels are not restricted.
      EXPECT_TRUE(place >= lesson.first || testing::Value(level.cards, Not(Contains(lesson.second))));
      EXPECT_TRUE(place != lesson.first || testing::Value(Uncovered(level), Contains(lesson.second)));
    });
  }
}

TEST(Campaign, TheLessonsFindTheCardsThatTheyPointAt) {
  EXPECT_THAT(Uncovered(LevelAt(0, 0)), Contains(OfRank(2)));
  // The lesson walks down from ten to six, so all five have to be uncovered from the start.
  for (int rank = 10; rank > 5; --rank) EXPECT_THAT(Uncovered(LevelAt(0, 1)), Contains(OfRank(rank)));
  // Together these two lines say that the only uncovered barrier is a nine.
  EXPECT_THAT(Uncovered(LevelAt(0, 9)), Contains(OfAbility(BARRIER)).Times(1));
  EXPECT_THAT(Uncovered(LevelAt(0, 9)), Contains(testing::AllOf(OfAbility(BARRIER), OfRank(9))));
  // The joker is taught where the player gets stuck, and a link card could take a card by itself.
  EXPECT_THAT(LevelAt(1, 4).cards, Not(Contains(OfAbility(LINK1))));
  EXPECT_THAT(LevelAt(1, 4).cards, Not(Contains(OfAbility(LINK2))));
  // The first link of the other kind has its lesson in this level and needs this one as its
  // partner.
  EXPECT_THAT(LevelAt(1, 9).cards, Contains(OfAbility(LINK2)));

  // The ninth card by rows becomes the bomb, in whichever order its row is sorted.
  std::vector<CardData> cards = LevelAt(1, 14).cards;
  std::ranges::sort(cards, {}, &CardData::y);
  const auto inBombRow = testing::Field(&CardData::y, cards.at(8).y);
  // The order within a row is not fixed, so each card of that row must be plain and uncovered. The
  // count demands this of the whole row, not just of one card.
  EXPECT_THAT(Uncovered(LevelAt(1, 14)), Contains(testing::AllOf(inBombRow, OfAbility(BASE)))
                                             .Times(std::ranges::count(cards, cards[8].y, &CardData::y)));
}

// The editor keeps a card's position and rotation, not its text, and lists the cards in grid order.
TEST(Campaign, TheEditorWouldSaveEveryLevelUnchanged) {
  const Data::AuthoringFolder folder = Shipped();
  // Level files are numbered from 1, and the first missing number ends the loop.
  for (int number = 1; folder.HasLevel(number); ++number) {
    Level level = folder.LoadLevel(number);
    // Sorts by row, then by column, as the editor lists them. A file in another order would differ
    // in the comparison below.
    std::ranges::stable_sort(level.cards, {}, [](const CardData& card) { return std::pair(card.y, card.x); });
    for (CardData& card : level.cards) {
      using Matrix = MatrixExtensions;
      const glm::mat4 matrix = Matrix::GetMatrix(card.matrix4x4).value();
      // The matrix is rebuilt from position and rotation with a scale of 1, so a scaled card, or
      // numbers written in another format, would change the text.
      card.matrix4x4 = Matrix::ToText(
          Matrix::Compose(Matrix::ExtractPosition(matrix), Matrix::ExtractRotation(matrix), glm::vec3(1)));
    }
    // Compares the whole text and reports only the level's number, instead of printing two
    // complete files.
    EXPECT_TRUE(Data::WriteLevelFile(level) == Data::ReadWholeFile(folder.LevelPath(number))) << number;
  }
}

}  // namespace
