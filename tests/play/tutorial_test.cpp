/*
 * Plays the tutorial lessons through a running level and checks what they mark, what they block
 * and when they let go. Begin enters a level as if its lesson had never been given and waits until
 * the lesson is up; a test then acts through the marked cards and buttons, and Ends waits for play
 * to be free again. Lessons are remembered under TUTORIAL_ keys in Prefs, so entering a level
 * without Begin shows whether a lesson stays learnt. Made-up boards put in the place of a campaign
 * level bring out cases that the shipped boards do not.
 */
#include "board/rules/ranks.h"
#include "core/data/data_container.h"
#include "core/navigation/scene.h"
#include "engine/text/label.h"
#include "play/tutorial/tutorial_handler.h"
#include "support/level_game.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

// A player who has had no lesson yet, on the levels of the campaign.
class Lesson : public testing::Test {
 protected:
  // Returns a copy, so a test may change the level without touching the campaign.
  static Data::Level Shipped(int pack, int level) {
    return DataContainer::Data().packs.at(pack).levels.at(level);
  }
  static TutorialHandler& Teacher() { return TutorialHandler::Instance(); }

  // A made-up board in the place of a lesson.
  static Data::Level At(int pack, int index, Data::Level level) {
    // Lessons are chosen by pack and level index, so giving a board these two numbers is enough to
    // bring up that place's lesson on it.
    level.packIndex = pack;
    level.levelIndex = index;
    return level;
  }

  // The key to forget is the level's own unless another is named, as for the joker, whose lesson
  // is kept under TUTORIAL_joker. A failed ASSERT in here ends only this helper, and the test that
  // called it runs on.
  void Begin(const Data::Level& level, const std::string& forgotten = "", Boosters boosters = kNoBoosters) {
    Scene::ChangeTo("PlayScene", PlayParameter{level, boosters});
    // Emptied so that the wait below sees the state of the new attempt and not the one left by the
    // level before. Any lesson still open is closed before its key is deleted.
    PlayState::r->reset();
    Teacher().CloseTutorial();
    Prefs::DeleteKey(forgotten.empty() ? fmt::format("TUTORIAL_{}_{}", level.packIndex, level.levelIndex)
                                       : forgotten);
    ASSERT_TRUE(game.WaitUntil([] { return PlayState::r->has_value(); }));
    // The deal has to be over and the scene unlocked before a tap can count. The wait after it
    // gives the lesson time to appear.
    ASSERT_TRUE(game.WaitUntil([] { return LevelGame::Stock().AnimationCount == 0 && !Scene::IsLocked(); }));
    game.Wait(1.2);
  }

  // Takes the first mark. With nothing marked, at(0) throws, so the test fails there instead of
  // going on with no card.
  static Card& MarkedCard() { return *Ref(Teacher().Marked().at(0)->Get<Card>()); }
  // It is not enough that the lesson is over: play must be unlocked and the level at rest too, all
  // within 5 seconds.
  bool Ends() {
    return game.WaitUntil(
        [] { return !Teacher().IsTutorial() && !*PlayState::isLock && LevelGame::IsAtRest(); }, 5);
  }

  LevelGame game{Row({1})};
};

TEST_F(Lesson, TheFirstHoldsTheStockUntilTheTwoIsTakenAndThenHelpsTheIdle) {
  Begin(Shipped(0, 0));
  EXPECT_EQ(game.OpenRank(), 1);
  EXPECT_EQ(MarkedCard().CardNumber, 2);
  EXPECT_FALSE(game.IsShown("tutorial/skip"));
  const int stock = game.Stock().GetCardCount();
  // The stock is held while the lesson waits for the 2, so the tap must not draw a card.
  game.TapStockQuickly();
  game.Wait(1);
  EXPECT_EQ(game.Stock().GetCardCount(), stock);

  game.TapCard(MarkedCard());
  game.Wait(2);
  EXPECT_FALSE(Teacher().IsBlockButton());
  // From here on every playable card is marked. When none fits, one mark is still expected, hence
  // the lower limit of 1.
  EXPECT_THAT(Teacher().Marked(), SizeIs(std::max<size_t>(game.PlayableCards().size(), 1)));
}

TEST_F(Lesson, TheComboIsTaughtOnceAndPointsAtTheStockWhenNothingFits) {
  Begin(Shipped(0, 1));
  EXPECT_EQ(game.TextOf("tutorial/mainText"), "MATCH 5 CARDS IN A ROW\nTO MAKE COMBO");
  game.TapCard(MarkedCard());
  // Once the 10 is taken, a 3 and a 4 are left. Neither is next to it in rank, so the text has to
  // turn to the stock.
  Begin(At(0, 1, Row({10, 3, 4})));
  game.TapCard(MarkedCard());
  game.Wait(2);
  EXPECT_THAT(game.TextOf("tutorial/mainText"), HasSubstr("Tap to change"));
  game.TapStock();
  EXPECT_FALSE(game.IsShown("tutorial/bg"));

  // With the stock empty the call waits for the cards that the player buys.
  Data::Level bare = Row({10, 3});
  // No card is left to draw, so a hint to tap the stock would be useless. It must come only after
  // more cards have been bought with the coins.
  bare.carddeckcount = 1;
  Begin(At(0, 1, bare));
  game.TapCard(MarkedCard());
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("tutorial/mainText"));
  game.SetOwned("coin", 5000);
  game.Press("moreCards");
  game.Wait(2);
  EXPECT_THAT(game.TextOf("tutorial/mainText"), HasSubstr("Tap to change"));

  // Enter, unlike Begin, leaves the lesson's key alone, so the lesson must not come back.
  game.Enter(Shipped(0, 1));
  EXPECT_FALSE(Teacher().IsTutorial());
}

TEST_F(Lesson, AMissedCardBringsUpUndoAndSoDoesTheFourthLevel) {
  // The 5 fits the open 4, so drawing from the stock passes over a card that could have been
  // taken. That brings up the undo lesson, which holds the stock until OK.
  game.Enter(At(0, 2, Row({5, 9})), {.openRank = 4});
  game.TapStockQuickly();
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("PlayScene/stock"));
  game.Tap("tutorial/undoOK");
  EXPECT_TRUE(Ends());

  Begin(Shipped(0, 3));
  EXPECT_TRUE(game.IsShown("PlayScene/undo"));
  game.Tap("tutorial/undoOK");
  EXPECT_TRUE(Ends());
  // The undo button is shown for the lesson only and has to go again with it.
  EXPECT_FALSE(game.IsShown("PlayScene/undo"));
}

TEST_F(Lesson, UndosOKStaysInReachWhenTheWindowGetsLower) {
  game.Resize(720, 720);
  Begin(Shipped(0, 3));
  // The lesson was laid out in a square window. At the same pixel height, the wider shape changes
  // the view under a button that is already placed, and the button must still be found by a tap.
  game.Resize(1280, 720);
  game.Tap("tutorial/undoOK");
  EXPECT_TRUE(Ends());
}

TEST_F(Lesson, ClosingStopsTheFourthLevelsBeforeItShows) {
  Scene::ChangeTo("PlayScene", PlayParameter{Shipped(0, 3), kNoBoosters});
  // Begin would wait until the lesson is showing. Here it is closed as soon as its key is set, and
  // the five seconds leave time for a delayed start to show itself.
  ASSERT_TRUE(game.WaitUntil([] { return Teacher().TutorialKey() == "0_3"; }));
  Teacher().CloseTutorial();
  game.Wait(5);
  EXPECT_FALSE(game.IsShown("tutorial/undoOK"));
}

TEST_F(Lesson, SeaweedIsCutAndThenTakenWithTheNextCard) {
  Begin(Shipped(0, 9));
  // The reference is kept because the mark goes with the lesson, while the card stays on the
  // board: the first tap only cuts it down to a BASE card.
  Card& seaweed = MarkedCard();
  game.TapCard(seaweed);
  ASSERT_TRUE(Ends());
  EXPECT_EQ(seaweed.CardAbility, Card::BASE);
  game.TapStock();
  EXPECT_EQ(game.OpenRank(), 8);
}

// The open card is a 10, and a seaweed of another rank cannot be cut: the stock ends the lesson.
TEST_F(Lesson, SeaweedOfAnyRankIsMarkedAndTheNextCardIsStillAnEight) {
  Begin(At(0, 9, LevelOf({{.x = 0, .rank = 5, .ability = Card::BARRIER}, {.x = 4, .rank = 3}})));
  ASSERT_THAT(Teacher().Marked(), SizeIs(1));
  EXPECT_EQ(MarkedCard().CardNumber, 5);
  EXPECT_TRUE(game.IsShown("tutorial/mainText"));
  game.TapStock();
  ASSERT_TRUE(Ends());
  // The first draw only ended the lesson. The eight is expected from the draw that follows it.
  game.TapStock();
  EXPECT_EQ(game.OpenRank(), 8);
}

TEST_F(Lesson, EachSpecialCardIsPointedOutUntilOK) {
  const std::tuple<int, int, int> lessons[] = {
      {2, 4, Card::RANDOM}, {4, 9, Card::MOVE}, {9, 0, Card::MULTIBARRIER}, {15, 4, Card::CURTAIN}};
  for (const auto& [pack, level, ability] : lessons) {
    Begin(Shipped(pack, level));
    EXPECT_EQ(MarkedCard().CardAbility, ability);
    game.Tap("tutorial/ok");
    EXPECT_TRUE(Ends()) << pack;
    // Begin deleted this key, so finding it means that the lesson just ended has written it.
    EXPECT_TRUE(Prefs::HasKey(fmt::format("TUTORIAL_{}_{}", pack, level)));
  }
}

// The combo lesson ends before its level does, so nothing else would write it down in time.
TEST_F(Lesson, TheComboLessonStaysLearntThroughAKill) {
  Begin(Shipped(0, 1));
  game.TapCard(MarkedCard());
  ASSERT_TRUE(Prefs::HasKey("TUTORIAL_0_1"));
  // A kill leaves no time for saving on the way out, so the key found afterwards must have been
  // stored when the card was taken.
  game.KillAndRestart();
  EXPECT_TRUE(Prefs::HasKey("TUTORIAL_0_1"));
}

TEST_F(Lesson, TheRainbowLessonRefusesCardsAlsoAfterABooster) {
  game.SetOwned("highlight", 1);
  Begin(Shipped(2, 4), "", {PlayState::ITEM::HIGHLIGHT, PlayState::ITEM::NONE});
  // A booster is played at the start of this level, so the mark may come later than the wait in
  // Begin allows for.
  ASSERT_TRUE(game.WaitUntil([] { return !Teacher().Marked().empty(); }));
  ASSERT_EQ(MarkedCard().CardAbility, Card::RANDOM);
  // Whatever the deal, a plain card fits the open card.
  const auto plain = std::ranges::find_if(
      game.Board().VisibleCardList(), [](const Ref<Card>& card) { return card->CardAbility == Card::BASE; });
  ASSERT_NE(plain, game.Board().VisibleCardList().end());
  // Without a fitting card the tap would be refused anyway and prove nothing. One rank above the
  // plain card makes it playable, so only the lesson can be what stops it.
  game.Stock().CurrentDeck->ChangeCard('s', RankAbove((*plain)->CardNumber));
  ASSERT_FALSE(game.PlayableCards().empty());
  const int cards = game.Board().GetCardCount();
  game.Tap(game.PlayableCards().at(0)->GetObject());
  game.Wait(1);
  EXPECT_EQ(game.Board().GetCardCount(), cards);
  game.Tap("tutorial/ok");
  EXPECT_TRUE(Ends());
}

TEST_F(Lesson, TheCrabIsMarkedOnceUncoveredUntilItLeavesWithTheFish) {
  // The shipped level only has to start its lesson. The steps are followed on the small board
  // below, where the second LINK card lies under a 7.
  Begin(Shipped(1, 9));
  Begin(At(1, 9,
           LevelOf({{.x = 0, .rank = 2, .ability = Card::LINK1},
                    {.x = 4, .rank = 2, .ability = Card::LINK2},
                    {.x = 4, .y = 1, .layer = 2, .rank = 7},
                    {.x = 8, .rank = 11}})));
  EXPECT_EQ(MarkedCard().CardAbility, Card::LINK1);
  game.Tap("tutorial/ok");
  // A 6 lets the 7 be taken, which uncovers the LINK2 card. The mark must then move to it without
  // another prompt.
  game.Stock().CurrentDeck->ChangeCard('s', 6);
  game.TapCard(7);
  game.Wait(0.3);
  EXPECT_EQ(MarkedCard().CardAbility, Card::LINK2);
  game.TapCard(MarkedCard());
  EXPECT_TRUE(Ends());
}

TEST_F(Lesson, TheJokerIsTaughtWhenThePlayerIsStuck) {
  Begin(Shipped(1, 4), "TUTORIAL_joker");
  EXPECT_EQ(game.Owned("joker"), 1);
  // Takes cards until the lesson steps in. If nothing were playable and the lesson had not come,
  // at(0) would throw rather than let the loop run forever.
  while (!Teacher().IsBlockButton()) {
    game.Tap(game.PlayableCards().at(0)->GetObject());
    game.Wait(1);
  }
  game.Tap("PlayScene/joker");
  game.Wait(1);
  // A joker fits any card, so every visible one is marked.
  EXPECT_THAT(Teacher().Marked(), SizeIs(game.Board().VisibleCardList().size()));
  game.Tap(MarkedCard().GetObject());
  EXPECT_TRUE(Ends());
}

TEST_F(Lesson, TheJokersEndsWhenTheGiftIsUsedUnasked) {
  Begin(At(1, 4, Row({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})), "TUTORIAL_joker");
  // The open card still has a match, so the lesson is waiting in the background when the joker is
  // used.
  ASSERT_FALSE(Teacher().IsBlockButton());
  game.Tap("PlayScene/joker");
  EXPECT_TRUE(Ends());
}

// The lesson looks again every tenth of a second, so whether a take right after the landing comes before that
// look depends on the frame in which the joker lands.
TEST_F(Lesson, ACardTakenTheMomentTheJokerLandsHasFollowedItsLesson) {
  for (int framesLater = 0; framesLater < 6; ++framesLater) {
    SCOPED_TRACE(framesLater);
    Begin(At(1, 4, Row({1, 5, 9})), "TUTORIAL_joker");
    // A 12 fits none of 1, 5 and 9, so the player is stuck at once and the lesson comes up.
    game.Stock().CurrentDeck->ChangeCard('s', 12);
    ASSERT_TRUE(game.WaitUntil([] { return Teacher().IsBlockButton(); }, 2));
    game.Frames(framesLater);
    game.Tap("PlayScene/joker");
    ASSERT_TRUE(
        game.WaitUntil([] { return LevelGame::Stock().CurrentDeck->Type() == Deck::DECKTYPE::JOKER; }));
    game.TapCardQuickly(5);
    EXPECT_TRUE(Ends());
    EXPECT_TRUE(Prefs::HasKey("TUTORIAL_joker"));
    // The lesson must also have let go of the stock, so one more tap draws exactly one card.
    const int stock = game.Stock().GetCardCount();
    game.TapStock();
    EXPECT_EQ(game.Stock().GetCardCount(), stock - 1);
  }
}

// Here the open card changes under the lesson, as a take in an unlucky moment may change it.
TEST_F(Lesson, NoneHoldsTheStockOnceNothingItPointsAtCanBeTaken) {
  for (const auto& [pack, level] : {std::pair(0, 0), {0, 1}}) {
    SCOPED_TRACE(fmt::format("{}_{}", pack, level));
    Begin(At(pack, level, Row({2, 10, 6})));
    ASSERT_THAT(Teacher().Marked(), SizeIs(1));
    // A 4 needs a 3 or a 5, and the board has only 2, 10 and 6. If the stock stayed held, the
    // player could do nothing at all.
    game.Stock().CurrentDeck->ChangeCard('s', 4);
    game.Wait(0.3);
    const int stock = game.Stock().GetCardCount();
    game.TapStock();
    EXPECT_EQ(game.Stock().GetCardCount(), stock - 1);
  }
}

TEST_F(Lesson, TheHammerAndTheWaveAreGivenAndTaughtOnce) {
  for (const auto& [pack, level, item] : {std::tuple(1, 7, "hammer"), std::tuple(2, 0, "wave")}) {
    Begin(Shipped(pack, level));
    EXPECT_EQ(game.Owned(item), 2);
    EXPECT_FALSE(game.CanTap("PlayScene/stock"));
    game.Tap(fmt::format("PlayScene/{}", item));
    EXPECT_TRUE(Ends());
    const int left = game.Owned(item);
    // The second visit must neither give the item again nor take one away, so the count stays at
    // what the lesson left.
    game.Enter(Shipped(pack, level));
    EXPECT_EQ(game.Owned(item), left);
  }
}

// With none left a press opens the booster popup and ends the lesson, which leaves the button in front.
TEST_F(Lesson, TheHammersButtonStaysRaisedAfterItsLesson) {
  Begin(Shipped(1, 7));
  game.SetOwned("hammer", 0);
  game.Tap("PlayScene/hammer");
  ASSERT_TRUE(game.WaitUntil([] { return !Teacher().IsTutorial(); }, 5));
  EXPECT_TRUE(game.IsShown("BoosterPopup"));
  EXPECT_EQ(game.Get("PlayScene/hammer").GetTransform().LocalPosition().z, -15);
}

TEST_F(Lesson, TheBombIsTheNinthCardOrElseAnUncoveredOne) {
  Begin(Shipped(1, 14));
  // Compares addresses, so it must be the very card at index 8 and not one that looks like it.
  EXPECT_EQ(&MarkedCard(), game.Board().CardList().at(8).Get());
  // Two cards have no ninth among them. Neither was laid out as a bomb, so the lesson has to turn
  // one of them into it.
  Begin(At(1, 14, LevelOf({{.x = 0, .rank = 5}, {.x = 10, .rank = 6}})));
  EXPECT_EQ(MarkedCard().CardAbility, Card::BOMB);
  game.Tap(MarkedCard().GetObject());
  EXPECT_TRUE(Ends());
}

TEST_F(Lesson, NoneTrapsThePlayerWhenItsCardIsMissing) {
  for (const auto& [pack, level] :
       {std::pair(0, 0), {0, 1}, {0, 9}, {1, 9}, {2, 4}, {4, 9}, {9, 0}, {15, 4}}) {
    // Two plain sixes hold none of the cards these lessons want to point at. Each lesson must give
    // way, after OK if it asks for it, and let the stock be drawn.
    Begin(At(pack, level, Row({6, 6})));
    game.Wait(2.5);
    if (game.IsShown("tutorial/ok")) game.Tap("tutorial/ok");
    game.Wait(0.3);
    const int stock = game.Stock().GetCardCount();
    game.TapStockQuickly();
    game.Wait(1);
    EXPECT_EQ(game.Stock().GetCardCount(), stock - 1) << pack << "_" << level;
    // Only the first two levels keep helping to the end of the attempt.
    EXPECT_EQ(Teacher().IsTutorial(), pack == 0 && level < 2) << pack << "_" << level;
  }
  // The bare prefix would mean that a lesson was noted down without its own key.
  EXPECT_FALSE(Prefs::HasKey("TUTORIAL_"));
}

}  // namespace
