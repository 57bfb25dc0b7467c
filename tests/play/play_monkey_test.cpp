/*
 * Plays random attempts from the deal to the result and back to PackageScene. PlayAttempt enters a
 * random level and acts at random for a limited number of frames; FindWayOut then takes over with
 * purposeful steps and fails if it gets stuck. One game and one random source serve all attempts,
 * so each starts from the progress the earlier ones left. A failing attempt is therefore repeated
 * by running the same seed from the beginning.
 */
#include <cstdlib>

#include "core/data/data_container.h"
#include "core/navigation/scene.h"
#include "engine/render/screen.h"
#include "play/play_helpers.h"

namespace {

using ITEM = PlayState::ITEM;

// A player who taps anything at any frame, menus, shops, videos and lessons included, and afterwards proves
// that the attempt can still be ended. The board's own monkey looks after the tableau's invariants.
// CARDMERE_MONKEY_ATTEMPTS and CARDMERE_MONKEY_SEED ask for a longer or another run.
class Monkey {
 public:
  // One seed drives both the game and the choices made here.
  explicit Monkey(uint64_t seed) : game(GameSetup{.seed = seed}), random(seed) {}

  void PlayAttempt() {
    EnterAnyLevel();
    const int frames = random.Between(200, 3000);
    // The limit counts frames of the game and not actions, as a single action may take many
    // frames.
    const int64_t end = Clock::FrameCount() + frames;
    // A failed assertion in a helper leaves only that helper, so the loop has to ask for failures
    // itself.
    while (Clock::FrameCount() < end && !game.IsShown("ResultPopup") && !testing::Test::HasFailure()) {
      Act();
      // One time in four the pause may last up to 49 frames, otherwise up to 5. With 0, two
      // actions fall into the same frame.
      game.Frames(random.Below(4) == 0 ? random.Below(50) : random.Below(6));
    }
    FindWayOut();
  }

 private:
  // The list must not be empty, and it has to outlive the result, which refers into it.
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[random.Below(static_cast<int>(std::size(list)))];
  }

  void EnterAnyLevel() {
    // From none to two of each, so that buttons also meet the case where the item must be bought
    // first.
    for (const char* item : {"hammer", "wave", "joker", "undo", "5morecard"})
      game.SetOwned(item, random.Below(3));
    for (const char* booster : {"highlight", "bomb"}) game.SetOwned(booster, 1);
    game.SetOwned("coin", random.Below(40'000));
    const Data::Level& level = AnyOf(AnyOf(DataContainer::Data().packs).levels);
    place = fmt::format("level {}_{}", level.packIndex, level.levelIndex);
    const Boosters boosters{random.Below(2) ? ITEM::HIGHLIGHT : ITEM::NONE,
                            random.Below(2) ? ITEM::BOMB : ITEM::NONE};
    // Cleared before the scene changes; otherwise the wait below could be met by the state of the
    // previous attempt.
    PlayState::r->reset();
    Scene::ChangeTo("PlayScene", PlayParameter{level, boosters});
    ASSERT_TRUE(game.WaitUntil([] { return PlayState::r->has_value(); }));
  }

  void TapOneOf(const Cards& cards) {
    if (!cards.empty()) game.TapAt(game.ScreenPointOf(AnyOf(cards)->GetObject()));
  }

  void Act() {
    // An entry listed more often is picked more often: undo has three chances in fourteen.
    constexpr const char* kButtons[] = {"undo",  "undo",      "undo",    "hammer",        "wave",
                                        "joker", "moreCards", "endGame", "setting",       "quest",
                                        "ok",    "coins",     "undoOK",  "moreCardsVideo"};
    if (game.TapIfReachable("HouseAd/close")) return;
    if (Scene::IsPopupOpen()) return LeavePopup();
    // Before the deal there is no open card, and the choices below need the stock, so only a frame
    // passes.
    if (!game.Stock().CurrentDeck) return game.Frames();
    // Out of 100: 50 for a playable card, 12 for any card of the board, 14 for the stock, 2 for
    // Back, 4 for a random point and the remaining 18 for a button.
    const int roll = random.Below(100);
    if (roll < 50) return TapOneOf(game.PlayableCards());
    if (roll < 62) return TapOneOf(game.Board().CardList());
    if (roll < 76) return game.TapAt(game.ScreenPointOf(game.Stock().GetObject()));
    if (roll < 78) return game.Back();
    if (roll < 82) return game.TapAt(engine::Screen::Size() * Vec2(random.Range(0, 1), random.Range(0, 1)));
    game.TapIfReachable(fmt::format("PlayScene/{}", AnyOf(kButtons)));
  }

  void LeavePopup() {
    // The result is left open, because the loops of the callers end when they see it.
    if (lobby::PopupName() == "ResultPopup") return game.Frames();
    if (random.Below(2) == 0 && game.TapIfReachable("BoosterPopup/buy")) return;
    if (random.Below(2) == 0 && game.TapIfReachable("SettingPopup/home")) return;
    // A popup without a reachable close button is left with Back.
    if (!game.TapIfReachable(lobby::PopupName() + "/close")) game.Back();
  }

  // What a sensible player would do next to get to the result.
  void StepTowardsResult() {
    // A popup under an ad has to wait: the ad is closed first, by the list below.
    if (Scene::IsPopupOpen() && !game.IsShown("HouseAd")) return LeavePopup();
    // An armed hammer blocks the stock, so it is put down before anything else is tried.
    if (*PlayState::UsingItem == ITEM::HAMMER && game.TapIfReachable("PlayScene/hammer")) return;
    for (const char* path :
         {"HouseAd/close", "PlayScene/undoOK", "PlayScene/skip", "PlayScene/ok", "PlayScene/endGame"}) {
      if (game.TapIfReachable(path)) return;
    }
    // Some lessons want their item or their card.
    const std::string& lesson = PlayState::tutorial->tutorialKey;
    if (PlayState::tutorial->isTutorial && game.Stock().CurrentDeck) {
      TapOneOf(game.PlayableCards());
      if (lesson == "1_7" || lesson == "2_0")
        game.TapIfReachable(lesson == "1_7" ? "PlayScene/hammer" : "PlayScene/wave");
    }
    // Reached when nothing else could be tapped: drawing the stock empty brings up the button that
    // ends the attempt.
    game.TapIfReachable("PlayScene/stock");
  }

  void FindWayOut() {
    // At a quarter of a second a step, this allows at least 150 seconds of game time.
    for (int step = 0; step < 600 && lobby::PopupName() != "ResultPopup"; ++step) {
      StepTowardsResult();
      game.Wait(0.25);
    }
    ASSERT_EQ(lobby::PopupName(), "ResultPopup") << "No way on in " << place;
    for (int step = 0; step < 100 && (Scene::IsPopupOpen() || lobby::SceneName() == "PlayScene"); ++step) {
      if (!game.TapIfReachable("HouseAd/close")) game.Back();
      game.Wait(1.5);
    }
    ASSERT_EQ(lobby::SceneName(), "PackageScene") << place;
    // After a chest, the map offers the next level.
    for (int calm = 0; calm < 3;) {
      game.Wait(1.5);
      const bool isBusy = Scene::IsPopupOpen() || game.IsShown("HouseAd");
      if (isBusy && !game.TapIfReachable("HouseAd/close")) game.Back();
      // Three quiet looks in a row are needed, 1.5 seconds apart. Anything that opens late starts
      // the count again, so the next attempt does not begin under a popup.
      calm = isBusy ? 0 : calm + 1;
    }
  }

  LevelGame game;
  Random random;
  std::string place;
};

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  // The fallback is used when the variable is missing and also when its text is no number.
  return text::ParseInt(value ? value : "").value_or(fallback);
}

TEST(PlayMonkey, AlwaysGetsFromTheDealBackToTheMap) {
  Monkey monkey(FromEnvironment("CARDMERE_MONKEY_SEED", 1));
  const int attempts = FromEnvironment("CARDMERE_MONKEY_ATTEMPTS", 12);
  // Stops at the first failure, since later attempts would start from a broken state; the trace
  // tells which attempt it was.
  for (int attempt = 0; attempt < attempts && !HasFailure(); ++attempt) {
    SCOPED_TRACE(attempt);
    monkey.PlayAttempt();
  }
}

}  // namespace
