/*
 * Plays altered campaign levels with random taps and checks the order of the board whenever play
 * pauses. WildLevel prepares a level, Monkey taps and waits, and CheckBoard compares what the
 * cards, the lists and the pools say about the same state. The random choices, the seed of the
 * game included, come from one generator, so its seed decides the whole run. The attempts share
 * one game, and an attempt may start while the one before is still moving.
 */
#include <gmock/gmock.h>

#include "board/play_state.h"
#include "core/data/data_container.h"
#include "core/navigation/scene.h"
#include "core/pool/tn_pool.h"
#include "engine/input/box_collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/level_game.h"

namespace {

using ITEM = PlayState::ITEM;

constexpr int kAttemptsPerSeed = 12;
constexpr int kTapsPerAttempt = 260;
// Repeats are weights: undo comes up three times in eight. These are names of buttons, while
// kItems holds names of owned items, and the two do not match throughout.
constexpr const char* kButtons[] = {"undo", "undo",  "undo",      "hammer",
                                    "wave", "joker", "moreCards", "endGame"};
constexpr const char* kItems[] = {"undo", "hammer", "wave", "joker", "5morecard", "bomb", "highlight"};

// A level of the campaign, crowded with every kind of special card.
Data::Level WildLevel(Random& random) {
  const auto& packs = DataContainer::Data().packs;
  const auto& levels = packs[random.Below(packs.size())].levels;
  // A copy, since the changes below must not reach the shared campaign data that later attempts
  // draw from.
  Data::Level level = levels[random.Below(levels.size())];
  for (Data::CardData& card : level.cards) {
    // Leaves two cards in three as the campaign has them, so plain cards remain beside the special
    // ones.
    if (random.Below(3) > 0) continue;
    card.cardAbility = random.Between(Card::BARRIER, Card::CURTAIN);
    card.moveTurn = random.Between(1, 3);
  }
  // The first levels have lessons that even a practised player gets.
  level.packIndex = std::max(level.packIndex, 1);
  level.levelIndex = 1;
  level.carddeckcount = random.Between(1, 10);
  level.jokercardChancePercent = 50;
  return level;
}

// Links must hold both ways and lead only to cards on the board. A card that still names a removed
// one as its cover could not be uncovered any more.
void CheckLinks(const Card& card, const Cards& board) {
  for (const Ref<Card>& top : card.TopCards())
    EXPECT_TRUE(Holds(board, *top) && Holds(top->BottomCards(), card));
  for (const Ref<Card>& below : card.BottomCards())
    EXPECT_TRUE(Holds(board, *below) && Holds(below->TopCards(), card));
}

bool IsNearOctopus(const Card& card) {
  return std::ranges::any_of(LevelGame::Board().VisibleCardList(), [&](const Ref<Card>& other) {
    // The reach is a square of two cells to each side, diagonals included. Covered octopuses do
    // not count, because only uncovered cards are searched.
    const Vec3 apart = glm::abs(other->GetIndex() - card.GetIndex());
    return other != &card && other->CardAbility == Card::CURTAIN && apart.x <= 2 && apart.y <= 2;
  });
}

void CheckCard(const Card& card) {
  SCOPED_TRACE("the card at " + text::ToText(card.GetIndex()));
  // Having no card on top is taken as the truth, against which the list, the flag and the picture
  // are checked.
  const bool isUncovered = card.GetTopCardCount() == 0;
  CheckLinks(card, LevelGame::Board().CardList());
  EXPECT_EQ(Holds(LevelGame::Board().VisibleCardList(), card), isUncovered);
  EXPECT_EQ(card.IsVisible, isUncovered);
  EXPECT_TRUE(card.CardNumber >= kAce && card.CardNumber <= kKing);
  EXPECT_EQ(card.img_card->SpriteName(),
            isUncovered ? FaceSprite(card.CardNumber, card.CardShape) : kBackSprite);
  EXPECT_TRUE(card.img_card->IsActiveAndEnabled() && card.collider->IsActiveAndEnabled());
  // Checked in one direction only: ink needs an octopus near, but a card near an octopus may be
  // free of ink, as a bomb is after arming.
  EXPECT_TRUE(!card.IsInkedCard() || IsNearOctopus(card));
  if (*PlayState::UsingItem == ITEM::HAMMER) return;
  const Transform& place = card.GetTransform();
  EXPECT_LT(glm::distance(place.LocalPosition(), card.RestPosition()), 0.01f);
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so 0.9999 allows about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(place.LocalRotation(), engine::FromEuler({0, 0, card.RestAngle()}))), 0.9999f);
}

void CheckBoard() {
  const CardHandler& board = LevelGame::Board();
  const DeckHandler& stock = LevelGame::Stock();
  for (const Ref<Card>& card : board.CardList()) CheckCard(*card);
  for (const Ref<Card>& card : board.VisibleCardList()) EXPECT_TRUE(Holds(board.CardList(), *card));
  EXPECT_TRUE(board.willbeVisibleCards.empty() && stock.moveToDeckList.empty());
  EXPECT_EQ(std::ssize(TNPool::GetUsingItems(Card::kPoolItem)), board.GetCardCount());
  // The open card comes from the same pool but is not counted in the stock, hence the one more: a
  // stock of 4 means 5 in use.
  EXPECT_EQ(std::ssize(TNPool::GetUsingItems(Deck::kPoolItem)), stock.GetCardCount() + 1);

  const Deck& open = *stock.CurrentDeck;
  EXPECT_EQ(open.IsJoker(), open.Type() == Deck::DECKTYPE::JOKER);
  EXPECT_EQ(open.img_card->SpriteName(),
            open.IsJoker() ? kJokerSprite : FaceSprite(open.CardNumber, open.CardShape));
}

// Taps at the board, the stock and the item buttons at any frame, without waiting for anything.
class Monkey {
 public:
  Monkey(LevelGame& game, Random& random) : game(game), random(random) {}

  void PlayAttempt() {
    // More than the 260 taps of an attempt can use up, so an item button does not go dead for want
    // of stock.
    for (const char* item : kItems) game.SetOwned(item, 999);
    const Boosters boosters{OneIn(2) ? ITEM::HIGHLIGHT : ITEM::NONE, OneIn(2) ? ITEM::BOMB : ITEM::NONE};
    game.Enter(WildLevel(random), {.boosters = boosters});
    for (int tap = 0; tap < kTapsPerAttempt && !*PlayState::isGameOver && !testing::Test::HasFailure();
         ++tap) {
      TapSomething();
      // Half of the waits are 0 to 3 frames, which lands taps in the middle of animations; the
      // others go up to 44 and let some of them finish.
      game.Frames(OneIn(2) ? random.Below(4) : random.Below(45));
      if (OneIn(12)) PauseAndCheck();
    }
    // Otherwise the next attempt cuts in, whatever is in the air.
    if (*PlayState::isGameOver) CloseResult();
  }

 private:
  bool OneIn(int count) { return random.Below(count) == 0; }

  void TapOneOf(const Cards& cards) {
    // An empty list means no tap this time, which also keeps Below from being asked for a number
    // below 0.
    if (!cards.empty()) game.TapAt(game.ScreenPointOf(cards[random.Below(cards.size())]->GetObject()));
  }

  void TapSomething() {
    // Of twenty choices nine go to playable cards, two to any uncovered card, one to any card at
    // all, three to the stock, one to a random point and four to the buttons. Without the bias to
    // playable cards, few attempts would get far.
    const int choice = random.Below(20);
    if (choice < 9) return TapOneOf(game.PlayableCards());
    if (choice < 11) return TapOneOf(game.Board().VisibleCardList());
    if (choice < 12) return TapOneOf(game.Board().CardList());
    if (choice < 15) return game.TapAt(game.ScreenPointOf(game.Stock().GetObject()));
    // Anywhere below the top bar, whose menus are no part of the board.
    if (choice < 16)
      return game.TapAt(engine::Screen::Size() * Vec2(random.Range(0, 1), random.Range(0, 0.7f)));
    const std::string name = kButtons[random.Below(std::size(kButtons))];
    // A button that is not there is skipped. The tap goes to its place on the screen, so it may
    // hit whatever lies over it.
    if (Object* button = game.Find("PlayScene/" + name)) game.TapAt(game.ScreenPointOf(*button));
  }

  // Whatever was tapped, the board comes to rest in good order and offers a way on.
  void PauseAndCheck() {
    const auto isOpen = [&] { return *PlayState::isGameOver || (game.IsAtRest() && !*PlayState::isLock); };
    // A failed assertion leaves only this function. The loops of the callers stop because they ask
    // for failures themselves.
    ASSERT_TRUE(game.WaitUntil(isOpen, 10));
    game.Frames(2);
    if (*PlayState::isGameOver) return;
    CheckBoard();
    // With the hammer in hand, its own button must respond. Otherwise it is the stock while cards
    // are left in it, and the button that ends the game once it is empty.
    const auto hasWayOn = [&] {
      if (*PlayState::UsingItem == ITEM::HAMMER) return game.CanTap("PlayScene/hammer");
      return game.CanTap(game.Stock().GetCardCount() > 0 ? "PlayScene/stock" : "PlayScene/endGame");
    };
    EXPECT_TRUE(game.WaitUntil(hasWayOn, 2));
  }

  void CloseResult() {
    // The popup must have finished opening before it is closed, and the second wait lets it finish
    // closing, so that the next level does not start under it.
    ASSERT_TRUE(game.WaitUntil([] { return Scene::IsPopupOpen("ResultPopup") && !Scene::IsPopupShowing(); }));
    Scene::ClosePopup("ResultPopup", "next");
    ASSERT_TRUE(game.WaitUntil([] { return !Scene::IsPopupOpen() && !Scene::IsPopupClosing(); }));
  }

  LevelGame& game;
  Random& random;
};

class BoardMonkey : public testing::TestWithParam<int> {};

// For a longer run: --gtest_filter='*BoardMonkey*' --gtest_shuffle --gtest_repeat=20, which varies the seeds.
TEST_P(BoardMonkey, NeverBreaksTheBoardNorGetsStuck) {
  // Without shuffling the term is 0 and the seeds are the parameters themselves, the same in each
  // run. With a random seed of 7 they become 701, 702 and 703; the factor of 100 keeps
  // neighbouring seeds from sharing a run.
  const int shuffle = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
  Random random(shuffle * 100 + GetParam());
  LevelGame game({.settings = {{"ads", "false"}}, .seed = random.Next()});
  for (int attempt = 0; attempt < kAttemptsPerSeed && !HasFailure(); ++attempt) {
    SCOPED_TRACE(fmt::format("attempt {}", attempt));
    game.MoveClock(TimeSpan::Ticks(random.Below(65536)));
    Monkey(game, random).PlayAttempt();
  }
}

// The end of the range is excluded, so the parameters are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, BoardMonkey, testing::Range(1, 4));

}  // namespace
