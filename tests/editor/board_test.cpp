/*
 * Drives the level editor through Designer with placed cards, clicks, drags, keys and typed text,
 * then reads back the panel's texts, the editor's counts and the cards themselves. A card is named
 * by column, row and layer; it covers two by two tiles, and its layer is one above the highest
 * card beneath it, starting at 1. The board starts 10 wide and 3 high, which makes 20 by 6 tiles.
 * Tests keep references to cards while placing more, so a card must stay where it is in memory.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "support/designer.h"

using engine::Key;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

MATCHER_P(IsNear, place, "") { return glm::distance(arg, place) < 0.01f; }

TEST(EditorBoard, ACardLiesOnTheTopCardsOfItsFourTiles) {
  Designer designer;
  designer.Place(2, 0);
  designer.Place(4, 0);
  designer.Place(4, 0);
  const EPrefab::Card& top = designer.Place(3, 1);
  // Card (3, 1) reaches tiles 3 and 4 of rows 1 and 2, so it meets (2, 0) at tile (3, 1) and the
  // upper card of the two at (4, 0) at tile (4, 1). One above layer 2 gives layer 3, and a tenth
  // of a unit per layer gives z -0.3.
  EXPECT_EQ(top.ToRecord().bottomCards, "2,0,1/4,0,2");
  EXPECT_FLOAT_EQ(top.MyTransform().Position().z, -0.3f);
  EXPECT_EQ(designer.TextOf("higherLayer"), "Higher Layer : 3");

  // A card at column 19 or row 5 would also need column 20 or row 6, which the 20 by 6 tiles do
  // not have.
  designer.Place(19, 2);
  designer.Place(3, 5);
  EXPECT_EQ(designer.TextOf("cardCount"), "card count : 4") << "the last column and row anchor no card";

  designer.Type("showLayer", "2");
  EXPECT_FALSE(top.GetObject().IsActiveSelf());
  // The hidden card still counts as lying on this one, so hiding a layer uncovers nothing.
  EXPECT_EQ(designer.CardAt({4, 0, 2}).GetTopCardCount(), 1);
}

TEST(EditorBoard, AClickRemovesOneCardAndNeverACoveredOneEvenAfterAReload) {
  Designer designer;
  designer.Place(6, 2);
  designer.Place(5, 1);  // Saved before the card that it lies on.
  designer.Place(5, 1);
  designer.Click("save");
  designer.Click("prev");

  designer.RightClick(designer.CardAt({5, 1, 3}));
  EXPECT_EQ(designer.Editor().totalCardCount, 2);
  designer.Editor().RemoveCard(designer.CardAt({6, 2, 1}));
  EXPECT_THAT(designer.Status(), HasSubstr("covered"));
  designer.RightClick(designer.CardAt({5, 1, 2}));
  designer.RightClick(designer.CardAt({6, 2, 1}));
  EXPECT_EQ(designer.TextOf("cardCount"), "card count : 0");
  EXPECT_EQ(designer.Editor().higher, 0);
}

TEST(EditorBoard, ACardIsDraggedWithinReachOfItsBottomCardsAndTurnedWhileHeld) {
  Designer designer;
  const EPrefab::Card& bottom = designer.Place(6, 2);
  const EPrefab::Card& top = designer.Place(6, 2);
  const Vec2 start = Designer::PlaceOf(top);
  designer.PressKey(Key::S);
  designer.Frames();
  EXPECT_EQ(designer.TextOf("mode"), "Transforms cards");

  designer.DragBy(top, {2.5f, 0});
  EXPECT_THAT(Designer::PlaceOf(top), IsNear(start));
  designer.DragBy(top, {1.5f, -1});
  EXPECT_THAT(Designer::PlaceOf(top), IsNear(start + Vec2(1.5f, -1)));

  // Pressed half a unit off the centre, so a card that jumped to the pointer would fail the last
  // check.
  designer.PressAt(designer.PointOf(Designer::PlaceOf(top) + Vec2(0.5f)));
  designer.Hold(Key::Q);
  designer.Frames(89);
  designer.Hold(Key::Q, false);
  designer.Release();
  EXPECT_NEAR(top.MyTransform().LocalEulerAngles().z, 90, 0.01f);
  EXPECT_EQ(bottom.MyTransform().LocalEulerAngles().z, 0);
  EXPECT_THAT(Designer::PlaceOf(top), IsNear(start + Vec2(1.5f, -1))) << "a press alone moves nothing";
}

TEST(EditorBoard, TheCardsBelowFollowInFullWithAAndByHalvesWithW) {
  Designer designer;
  // Both middle cards lie on the lowest.
  const std::array cards{&designer.Place(6, 1), &designer.Place(5, 1), &designer.Place(7, 1),
                         &designer.Place(6, 1)};
  designer.Click("mode");
  for (const auto& [key, shares] : {std::pair(Key::A, std::array{1.f, 1.f, 1.f, 1.f}),
                                    std::pair(Key::W, std::array{0.f, .5f, .5f, 1.f})}) {
    // Taken anew for each key, since the first drag has already moved all four cards.
    std::vector<Vec2> before;
    before.reserve(cards.size());
    for (const auto* card : cards) before.push_back(Designer::PlaceOf(*card));
    designer.Hold(key);
    designer.DragBy(*cards.back(), {0, 1});
    designer.Hold(key, false);
    for (size_t i = 0; i < cards.size(); ++i) {
      // The lowest card is reached through both middle ones, yet with A it must move by 1 and not
      // by 2. With W each layer down loses half of the drag: 1, then 0.5, then 0.
      EXPECT_THAT(Designer::PlaceOf(*cards[i]), IsNear(before[i] + Vec2(0, shares[i]))) << i;
    }
  }
}

TEST(EditorPanel, ThePaletteServesNewCardsOrTheSelectedOne) {
  Designer designer;
  designer.Click("ranks/TWOELVE");
  designer.Click("abilities/MULTIBARRIER");
  EPrefab::Card& card = designer.Place(0, 0);
  designer.Type("moveTurn", "3");
  // In the adding mode a palette click sets up the next card and must leave the one already
  // placed.
  designer.Click("abilities/BASE");
  designer.Place(8, 0);
  EXPECT_THAT(card.bg->SpriteName(), testing::MatchesRegex("12[cdhs]"));
  EXPECT_EQ(card.ability->SpriteName(), "card_moss_3");
  EXPECT_EQ(card.moveTurn, 3);

  designer.Click("mode");
  designer.TapAt(designer.PointOf(Designer::PlaceOf(card)));
  designer.Click("ranks/RANDOM");
  designer.Click("abilities/RANDOM");
  designer.Type("randomChancePercent", "250");
  // The typed 250 is cut to the limit of 100, and the card at (8, 0) keeps its 12 because the tap
  // selected the other one.
  EXPECT_EQ(std::tuple(card.cardNumber, card.cardAbility, card.randomChancePercent), std::tuple(0, 2, 100));
  EXPECT_EQ(designer.CardAt({8, 0, 1}).cardNumber, 12);
}

TEST(EditorPanel, TypingIsNoCommandAndTheGridNeverShrinksFromUnderACard) {
  Designer designer;
  designer.Place(10, 0);
  designer.Click("author");
  designer.PressKey(Key::S);
  designer.Frames();
  EXPECT_EQ(designer.TextOf("mode"), "Adds&Removes cards");

  // Width 5 means tiles 0 to 9, but the card covers columns 10 and 11, so the field goes back to
  // 10. Width 6 gives 12 tiles, just enough.
  designer.Type("width", "5");
  EXPECT_EQ(designer.TextOf("width"), "10");
  designer.Type("width", "6");
  EXPECT_EQ(designer.Editor().tilesWidth, 12);
  EXPECT_EQ(designer.Editor().totalCardCount, 1);

  designer.TurnWheel({100, 400}, 1);
  designer.Frames(2);
  EXPECT_EQ(designer.TextOf("carddeckCount"), "6");
}

TEST(EditorPanel, TheLevelFieldRefusesANumberThatNamesNoLevelAndKeepsItsValue) {
  Designer designer;
  designer.Place(0, 0);
  designer.Click("save");
  // Level 2 has no file, so just the number changes and the next card joins the one on the board.
  designer.Type("levelIndex", "2");
  designer.Place(4, 0);
  const std::string status = designer.Status();
  for (const std::string typed : {"-1", "0", "-", "99999999999999999999"}) {
    designer.Type("levelIndex", typed);
    EXPECT_EQ(designer.TextOf("levelIndex"), "2") << typed;
    EXPECT_EQ(designer.Editor().Cards().size(), 2) << typed;
    EXPECT_EQ(designer.Status(), status) << typed;
  }
  designer.Click("prev");
  // Level 1 was saved with one card, so this makes two; loading it again at the second prev would
  // leave one.
  designer.Place(4, 0);
  designer.Click("prev");
  EXPECT_EQ(designer.Editor().levelIndex, 1) << "nothing comes before the first level";
  EXPECT_EQ(designer.Editor().Cards().size(), 2) << "and the board stays as it is";
}

// What the field shows is cut; the file keeps the whole text.
TEST(EditorPanel, ALongAuthorIsShownCutAndKeptWholeUnlessReplaced) {
  Designer designer;
  designer.Place(0, 0);
  designer.Click("save");
  const std::string whole = "Ana " + std::string(1 << 20, 'x');
  Data::WriteWholeFile(designer.files.LevelPath(1), text::Replace(designer.LevelText(1), R"("author":null)",
                                                                  R"("author":")" + whole + R"(")"));
  designer.Editor().OpenLevel(1);
  designer.Frames(2);
  const auto isCut = [](const std::string& shown) {
    return shown.starts_with("Ana xx") && shown.size() < 50;
  };
  EXPECT_PRED1(isCut, designer.TextOf("author/text"));
  const Label& shown = designer.Get<Label>("author/text");
  EXPECT_TRUE(!shown.Overflows() && shown.FitScale() >= 0.7f) << "it fits the field at a size that reads";
  EXPECT_FALSE(designer.Editor().HasUnsavedChanges());

  designer.Click("author");
  EXPECT_PRED1(isCut, designer.TextOf("author/oldValue"));
  // Enter with nothing typed must not put the cut text back into the level, or the save would lose
  // the rest.
  designer.PressKey(Key::ENTER);
  designer.Frames(2);
  designer.Click("save");
  EXPECT_EQ(Data::ReadLevel(designer.LevelText(1)).author, whole);

  designer.Type("author", "Bo");
  EXPECT_TRUE(designer.Editor().HasUnsavedChanges());
  designer.Click("save");
  EXPECT_EQ(Data::ReadLevel(designer.LevelText(1)).author, "Bo");
}

}  // namespace
