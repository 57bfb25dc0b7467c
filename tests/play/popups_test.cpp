/*
 * Plays the popups around a level as a player would: it taps named nodes, waits for popups to come
 * and go, and checks what was paid and what came back. The ready popup tests share a fixture that
 * sets the purse, opens the popup and keeps the value it closes with, so a call to Open has to
 * come before Answer. The other tests that need a game make one themselves. Two of them look at
 * the help pages as data or as drawn areas, and the last builds a bare clock and lets time run.
 */
#include "core/data/data_container.h"
#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/play_helpers.h"
#include "play/ready/ready_popup_handler.h"
#include "play/scene/play_time_handler.h"
#include "scenes/play/play_parts.h"

namespace {

using ITEM = PlayState::ITEM;

// The ready popup over the home screen, and what it closes with.
class ReadyPopup : public testing::Test {
 protected:
  // The level is a copy, so the fare of 300 holds whatever the campaign charges and the shared
  // data stays as it was. Coins and tickets are set afresh on each call, but other goods keep
  // their count from one opening to the next.
  void Open(int packIndex, int levelIndex, int coins, int tickets) {
    lobby::SetOwned("coin", coins);
    lobby::SetOwned("ticket", tickets);
    Data::Level level = DataContainer::Data().packs.at(packIndex).levels.at(levelIndex);
    level.levelCost = 300;
    // The answer of an earlier opening is not cleared here. It is replaced only when this popup
    // calls back, so a test that opens twice relies on that call.
    Scene::ShowPopup("ReadyPopup", level, [this](const Value& value) { answer = value; });
    lobby::AwaitPopup(game, "ReadyPopup");
  }

  // Waits until no popup is open before it reads the answer. The result is nullopt when the popup
  // closed with something other than Boosters, as it does after the close button, and kNoBoosters
  // when play was pressed with none selected.
  std::optional<Boosters> Answer() {
    lobby::AwaitNoPopup(game);
    const Boosters* boosters = answer.As<Boosters>();
    return boosters ? std::optional(*boosters) : std::nullopt;
  }

  Game game = lobby::AtHome();
  Value answer;
};

TEST_F(ReadyPopup, TakesATicketBeforeCoinsAndNothingFromWhoBacksOut) {
  Open(0, 1, 1000, 2);
  EXPECT_EQ(game.TextOf("ReadyPopup/cost"), "FREE - LEFT 2");
  EXPECT_FALSE(game.IsShown("ReadyPopup/video"));
  game.Tap("ReadyPopup/play");
  // The second press follows the tap at once and must not be charged again: 2 tickets become 1,
  // not 0.
  game.Get("ReadyPopup").SendMessage("OnClickPlay");
  EXPECT_EQ(Answer(), kNoBoosters);
  EXPECT_EQ(lobby::Owned("ticket"), 1);
  EXPECT_EQ(Coins(), 1000);

  // Without a ticket the same play costs the fare, so 1000 coins become 700.
  Open(0, 1, 1000, 0);
  EXPECT_EQ(game.TextOf("ReadyPopup/cost"), "COST :       300");
  EXPECT_TRUE(game.IsShown("ReadyPopup/video"));
  game.Tap("ReadyPopup/play");
  EXPECT_EQ(Answer(), kNoBoosters);
  EXPECT_EQ(Coins(), 700);

  // Backing out must replace the kNoBoosters left from the opening before with an empty answer,
  // and take nothing from the 700 coins.
  Open(0, 1, 700, 0);
  EXPECT_FALSE(game.IsShown("ReadyPopup/video"));
  game.Tap("ReadyPopup/close");
  EXPECT_EQ(Answer(), std::nullopt);
  EXPECT_EQ(Coins(), 700);
}

TEST_F(ReadyPopup, StoresTheFareAsItIsPaid) {
  for (const int tickets : {2, 0}) {
    Open(0, 1, 5000, tickets);
    game.Tap("ReadyPopup/play");
    ASSERT_EQ(Answer(), kNoBoosters);
    // The game is killed rather than closed, so what is read after the restart had to be stored by
    // the time the popup answered. With 2 tickets, 1 is left and the 5000 coins stay whole; with
    // 0, the coins drop to 4700.
    game.KillAndRestart();
    lobby::AwaitScene(game, "MainScene");
    EXPECT_EQ(lobby::Owned("ticket"), std::max(tickets - 1, 0));
    EXPECT_EQ(Coins(), tickets > 0 ? 5000 : 4700);
  }
}

// Another popup may still be opening over it, as when a purchase is delivered again at start.
TEST_F(ReadyPopup, EntersOnceTheWayIsClearForAPlayPaidWhileAnotherPopupOpens) {
  Open(0, 1, 1000, 0);
  Scene::ShowPopup("SettingPopup");
  game.Get("ReadyPopup").SendMessage("OnClickPlay");
  lobby::AwaitPopup(game, "SettingPopup");
  game.Tap("SettingPopup/close");
  // Back is pressed a few frames after the other popup was told to close. The play is already paid
  // by then, so the answer has to be the boosters and not the nullopt of a player who backs out.
  game.Frames(3);
  game.Back();
  EXPECT_EQ(Answer(), kNoBoosters);
  EXPECT_EQ(Coins(), 700);
}

TEST_F(ReadyPopup, SendsAPoorPlayerToTheStoreOrInThroughAVideo) {
  // One coin short of the fare of 300. The store is closed without buying, so the 299 coins must
  // still be there after the video has let the player in.
  Open(0, 1, 299, 0);
  game.Tap("ReadyPopup/play");
  lobby::AwaitPopup(game, "StorePopup");
  game.Tap("StorePopup/close");
  game.Tap("ReadyPopup/video");
  shop::WatchVideo(game);
  EXPECT_EQ(Answer(), kNoBoosters);
  EXPECT_EQ(Coins(), 299);
  EXPECT_EQ(Prefs::GetInt("VIDEOPLAY_REWARD_COUNT"), 1);
}

TEST_F(ReadyPopup, SelectsABoosterThatWasBoughtOrWonThere) {
  lobby::SetOwned("highlight", 0);
  lobby::SetOwned("bomb", 0);
  // The one ticket pays for the play, so the 7500 coins are there for the bombs alone and end at
  // 0.
  Open(0, 1, 7500, 1);
  game.Tap("ReadyPopup/highlight");
  game.Tap("BoosterPopup/video");
  shop::WatchVideo(game);
  game.Tap("ReadyPopup/bomb");
  lobby::AwaitPopup(game, "BoosterPopup");
  EXPECT_FALSE(game.IsShown("BoosterPopup/video"));
  game.Tap("BoosterPopup/buy");
  game.Tap("ReadyPopup/play");
  // Neither booster is tapped again after the video or the purchase, so getting it must have
  // selected it. Selecting uses nothing up yet: the 1 highlight and the 3 bombs are still owned
  // after the answer.
  EXPECT_EQ(Answer(), (Boosters{ITEM::HIGHLIGHT, ITEM::BOMB}));
  EXPECT_EQ(lobby::Owned("highlight"), 1);
  EXPECT_EQ(lobby::Owned("bomb"), 3);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ReadyPopup, IntroducesEachBoosterOnceWithAGift) {
  struct Case {
    int packIndex, levelIndex;
    const char* item;
    int gift;
    Boosters selection;
  };
  // Each lesson starts with none of its item owned. The first opening lets the item be selected
  // straight away, which takes the gift. The second opening selects nothing, and the count must
  // still equal the gift: 3 highlights, not 6.
  for (const Case& lesson : {Case{0, 4, "highlight", 3, {ITEM::HIGHLIGHT, ITEM::NONE}},
                             Case{1, 14, "bomb", 2, {ITEM::NONE, ITEM::BOMB}}}) {
    lobby::SetOwned(lesson.item, 0);
    Open(lesson.packIndex, lesson.levelIndex, 0, 2);
    game.Tap(fmt::format("ReadyPopup/{}", lesson.item));
    game.Tap("ReadyPopup/play");
    EXPECT_EQ(Answer(), lesson.selection);

    Open(lesson.packIndex, lesson.levelIndex, 0, 1);
    game.Tap("ReadyPopup/play");
    EXPECT_EQ(Answer(), kNoBoosters);
    EXPECT_EQ(lobby::Owned(lesson.item), lesson.gift);
  }
}

TEST(HowToPlay, TurnsFromTheRulesToTheSpecialCardsAndReopensAtTheStart) {
  Game game = lobby::AtHome();
  // The first visit closes on the second page, so the second visit would show the wrong title if
  // the popup remembered its page.
  for (int visit = 0; visit < 2; ++visit) {
    Scene::ShowPopup("HowToPlayPopup");
    lobby::AwaitPopup(game, "HowToPlayPopup");
    EXPECT_EQ(game.TextOf("HowToPlayPopup/title"), "How to play");
    game.Tap("HowToPlayPopup/right");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("HowToPlayPopup/title"), "Special cards");
    EXPECT_EQ(game.TextOf("HowToPlayPopup/pageInfo"), "2/2");
    game.Tap("HowToPlayPopup/close");
    lobby::AwaitNoPopup(game);
  }
}

// What the object and all below it draw.
Rect DrawnArea(Object& object) {
  // Starts without an area, not with an empty one, because a union with an empty Rect could draw
  // the origin into the result. Renderers on inactive objects count too, and an object that draws
  // nothing gives an empty Rect.
  std::optional<Rect> area;
  for (const engine::Renderer* renderer : object.GetAllInChildren<engine::Renderer>(Inactive::INCLUDE)) {
    area = area ? area->Union(renderer->Bounds()) : renderer->Bounds();
  }
  return area.value_or(Rect());
}

TEST(HowToPlay, ExplainsEveryKindThatACardCanShow) {
  // A kind has both a picture and a help text or neither, since an entry on the help page shows
  // the two together.
  for (const Data::CardKind& kind : Data::kCardKinds) {
    EXPECT_EQ(kind.art.empty(), kind.help.empty()) << kind.name;
  }
}

TEST(HowToPlay, LaysOutAnyNumberOfSpecialCardsWithinItsPage) {
  Game game = lobby::AtHome();
  const Rect page = Rect::Around({}, play_parts::kHelpPageSize);
  for (const int count : {1, 8, 9, 13, 20}) {
    SCOPED_TRACE(fmt::format("{} kinds", count));
    std::vector<Data::CardKind> kinds;
    kinds.reserve(count);
    // The kinds repeat from the start when more are asked for than there are, so the layout can be
    // tried with any count.
    for (int i = 0; i < count; ++i) kinds.push_back(Data::kHelpKinds[i % Data::kHelpKinds.size()]);
    Object& root = Object::Create(fmt::format("page{}", count));
    play_parts::AddSpecialCards(kit::Node(root), kinds);

    const std::vector<Object*> entries = root.Children();
    ASSERT_EQ(entries.size(), kinds.size());
    std::vector<Rect> taken;
    for (size_t place = 0; place < entries.size(); ++place) {
      Object& entry = *entries[place];
      const Rect area = DrawnArea(entry);
      EXPECT_TRUE(page.Contains(area.min) && page.Contains(area.max)) << place;
      // Each entry is compared with those placed before it, which covers every pair once.
      for (const Rect& other : taken) EXPECT_FALSE(area.Overlaps(other)) << place;
      taken.push_back(area);
      EXPECT_EQ(entry.Find("card/overlay")->Get<Sprite>()->SpriteName(), kinds[place].art);
      EXPECT_EQ(entry.Find("heading")->Get<Label>()->Text(),
                Localized(fmt::format("help_{}_t", kinds[place].help)));
    }
    root.Destroy();
  }
}

TEST(PlayScreens, OpenedWithoutTheirParameterReportItAndCanBeLeft) {
  GameSetup setup = lobby::ReturningPlayer();
  setup.settings["ads"] = "false";
  Game game = lobby::AtHome(setup);
  const int coins = Coins();
  for (const char* popup :
       {"ReadyPopup", "BoosterPopup", "PlayQuitPopup", "ResultPopup", "PackageClearPopup"}) {
    // Announced before the popup opens, since the error is reported on the way in.
    game.ExpectError(popup);
    Scene::ShowPopup(popup);
    game.Wait(1.5);
    game.Back();
    lobby::AwaitNoPopup(game);
  }
  EXPECT_EQ(Coins(), coins);

  game.ExpectError("PlayScene");
  // The play scene has no level here either, yet the usual way out through the settings and the
  // quit popup must still lead home.
  Scene::ChangeTo("PlayScene");
  game.Tap("PlayScene/setting");
  game.Tap("SettingPopup/home");
  game.Tap("PlayQuitPopup/yes");
  lobby::AwaitScene(game, "MainScene");
}

TEST(PlayTime, CountsDownAndGivesItsStarOnlyWhileAWholeSecondIsLeft) {
  Game game({.boots = false});
  Object& clock = Object::Create("clock");
  auto& countdown = clock.Add<PlayTimeHandler>();
  countdown.time = clock.Add<Label>();
  countdown.star = clock.AddChild("star");
  countdown.Init(62);
  // After half a second 61.5 seconds are left, shown as whole seconds rounded down: 01:01.
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("clock"), "01:01");
  // Now half a second is left. The clock has not run out, but without a whole second there is no
  // star.
  game.Wait(61);
  EXPECT_FALSE(countdown.IsGetStar(true));
  countdown.AddTime(5);
  // Ten seconds are more than the 5.5 that are on the clock after the addition. The star is still
  // given afterwards, so the countdown must be standing still by now.
  game.Wait(10);
  EXPECT_FALSE(countdown.IsGetStar(false));
  EXPECT_TRUE(countdown.IsGetStar(true));
  EXPECT_TRUE(game.IsShown("clock/star"));
}

}  // namespace
