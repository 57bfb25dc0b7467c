/*
 * Checks the map scene from the player's side: which levels and packages can be opened, what it
 * shows after a clear, and where its lists scroll. A test saves progress, clears the home screen
 * of popups and enters the map with a state that says what has just happened. Rows are then found
 * by their index, tapped, and judged by the popup, scene or text that follows. The last test lays
 * out a single page without starting the game.
 */
#include "core/data/data_container.h"
#include "core/navigation/scene.h"
#include "engine/objects/templates.h"
#include "engine/render/sprite.h"
#include "meta/list_rows.h"
#include "meta/map/level_widget.h"
#include "meta/map/package_page.h"
#include "meta/map/package_scene_handler.h"
#include "meta/map/package_widget.h"
#include "meta/quests/quest_manager.h"
#include "platform/core/profile.h"
#include "support/lobby.h"
#include "ui/scroll/ui_scroll_page.h"

using namespace lobby;
using STATE = PackageSceneHandler::STATE;

namespace {

// No offer may get in the way.
Game AtHomeBefore(int pack, int level) {
  // The comma makes each check come after a second's wait, so a popup that follows another is
  // caught too. The loop ends at the first check that finds none.
  Game game = AtHome(ReturningPlayer([=] { SaveProgress(pack, level); }));
  while (game.Wait(1), Scene::IsPopupOpen()) game.Back();
  return game;
}

void EnterMap(Game& game, STATE state = STATE::NONE) {
  Scene::ChangeTo("PackageScene", state);
  ASSERT_TRUE(game.WaitUntil([] { return SceneName() == "PackageScene"; }));
  // The scene's name alone is not enough to go on: half the scene change and a small margin are
  // still waited out.
  game.Wait(Scene::SceneChangeTime() / 2 + 0.1);
}

// Looks for the row's own index, not its place among the children, and throws when there is none,
// so callers always get a real row.
template <class Widget>
Widget& Row(Game& game, int index) {
  for (Widget* row : game.Get("PackageScene").GetAllInChildren<Widget>()) {
    if (row->Index() == index) return *row;
  }
  throw std::runtime_error(fmt::format("no row {}", index));
}

void TapLevel(Game& game, int index) { game.Tap(*Row<LevelWidget>(game, index).GetObject().Find("row")); }
void TapPackage(Game& game, int index) {
  game.Tap(*Row<PackageWidget>(game, index).GetObject().Find("card"));
}

// Counts the stars switched on themselves, whatever the state of the objects above them.
int StarsOf(Game& game, int level) {
  return std::ranges::count_if(Row<LevelWidget>(game, level).stars,
                               [](const Ref<Sprite>& star) { return star->GetObject().IsActiveSelf(); });
}

size_t LevelRows(Game& game) { return game.Get("PackageScene").GetAllInChildren<LevelWidget>().size(); }

TEST(Map, OpensAtThePlayersPlaceAndLetsOnlyReachedLevelsBePlayed) {
  Game game = AtHomeBefore(1, 9);
  // Indexes start at 0 and shown numbers at 1: pack 1, level 9 reads as level 10 of the second
  // package.
  EXPECT_EQ(game.TextOf("MainScene/level"), "Sunny Shallows - 10");
  EXPECT_EQ(game.TextOf("MainScene/stars"), "38");
  EnterMap(game);
  EXPECT_EQ(StarsOf(game, 8), 2);
  EXPECT_EQ(StarsOf(game, 9), 0);
  // Level 10 and package 2 both lie past the saved progress, so neither tap may open a popup or
  // change the selected package.
  TapLevel(game, 10);
  TapPackage(game, 2);
  game.Wait(1);
  EXPECT_EQ(PopupName(), "");
  EXPECT_EQ(game.TextOf("PackageScene/postcard"), "Sunny Shallows");

  TapPackage(game, 0);
  EXPECT_EQ(LevelRows(game), DataContainer::Data().packs[0].levels.size());
  TapLevel(game, 3);
  game.Tap("ReadyPopup/play");
  AwaitScene(game, "PlayScene");
  // What the play scene is to load is passed on through this record, again in indexes from 0.
  EXPECT_EQ(DataContainer::Data().gameData.record().playPackIndex, 0);
  EXPECT_EQ(DataContainer::Data().gameData.record().playLevelIndex, 3);
}

TEST(Map, OpensEverythingButComingSoonToATester) {
  GameSetup setup = ReturningPlayer();
  setup.settings["userLevel"] = std::to_string(Tarnwick::Profile::ENABLE_CHEAT);
  Game game = AtHome(setup);
  EnterMap(game);
  TapPackage(game, 2);
  // Calls the handler directly instead of tapping. The title below still names Starfish Bay, so
  // the coming soon row has not become the selected package.
  Row<PackageWidget>(game, PackageWidget::kComingSoonIndex).OnClickWidget();
  TapLevel(game, 1);
  AwaitPopup(game, "ReadyPopup");
  EXPECT_EQ(game.TextOf("ReadyPopup/title"), "Starfish Bay-2");
}

TEST(Map, CelebratesAClearedLevelAndThenOffersTheNext) {
  Game game = AtHomeBefore(0, 4);
  // The record must be changed before the map is entered: cleared, but not yet celebrated. Being a
  // reference, it also shows afterwards what the map has written.
  auto& cleared = DataContainer::Data().packs[0].levels[3].record();
  cleared = {.isClear = true, .isClearAnimation = false, .starCount = 3};
  EnterMap(game, STATE::LEVELCLEAR);
  // Back during the celebration must not leave the map; the checks below find the same scene with
  // the next level on offer.
  game.Back();
  AwaitPopup(game, "ReadyPopup");
  EXPECT_EQ(SceneName(), "PackageScene");
  EXPECT_EQ(game.TextOf("ReadyPopup/title"), "Coral Cove-5");
  EXPECT_EQ(StarsOf(game, 3), 3);
  EXPECT_TRUE(cleared.isClearAnimation);
}

TEST(Map, OffersTheFirstLevelOfANewPackage) {
  Game game = AtHomeBefore(1, 0);
  EnterMap(game, STATE::PACKCLEAR);
  AwaitPopup(game, "ReadyPopup");
  EXPECT_EQ(game.TextOf("ReadyPopup/title"), "Sunny Shallows-1");
}

TEST(Map, StaysUsableWhenThereIsNoLevelToCelebrate) {
  Game game = AtHomeBefore(0, 0);
  // With progress at the very first level there is no earlier one to celebrate, yet the map must
  // still react to its close button.
  EnterMap(game, STATE::LEVELCLEAR);
  game.Tap("PackageScene/close");
  AwaitScene(game, "MainScene");
}

TEST(Map, HoldsTheNextLevelBackUntilTheFirstQuestHasBeenLookedAt) {
  Game game = AtHomeBefore(0, 5);
  // Makes a quest ready to claim. Until its reward is fetched and the quest popup closed, neither
  // waiting nor Back brings up the next level.
  CMR::QuestManager::Instance().UpdateClearLevelQuest(5);
  EnterMap(game, STATE::LEVELCLEAR);
  game.Wait(5);
  game.Back();
  game.Wait(2);
  EXPECT_EQ(PopupName(), "");
  game.Tap("PackageScene/quest");
  game.Tap("QuestPopup/get");
  game.Tap("QuestPopup/close");
  AwaitPopup(game, "ReadyPopup");
  EXPECT_FALSE(game.IsShown("PackageScene/hint"));
}

TEST(Map, NamesTheSelectedPackageOnTheSideWhereItsCardHasGone) {
  Game game = AtHomeBefore(8, 0);
  EnterMap(game);
  EXPECT_FALSE(game.IsShown("PackageScene/banner"));
  auto& list = game.Get<UIScrollableArea>("PackageScene/packages");
  // Scrolled to the end, the selected card has left at the top; scrolled to the start, it lies
  // below. The mask on that side appears, and the banner names the package.
  list.SetValue(1);
  EXPECT_TRUE(game.IsShown("PackageScene/topMask"));
  list.SetValue(0);
  EXPECT_TRUE(game.IsShown("PackageScene/bottomMask"));
  EXPECT_EQ(game.TextOf("PackageScene/banner"), "Captain's Hold");

  // Content exactly as long as the visible area leaves no distance to scroll, and the position
  // must then come out as 0.
  list.SetContentLength(list.VisibleAreaLength());
  ScrollListTo(list, 0);
  EXPECT_EQ(list.contentContainer->GetTransform().LocalPosition().y, 0);
}

TEST(PackagePage, CentresItsGrid) {
  Game game({.boots = false});
  // Reset builds its cells from the template named in levelPrefab, so the name has to be
  // registered first.
  engine::Templates::Register("cell", [](Object&) {});
  UIScrollPage scroller;
  scroller.packageWidth = 3;
  scroller.packageHeight = 2;
  scroller.levelSize = {2, 2};
  scroller.packageMargin = {0.5f, 0.5f};
  scroller.levelPrefab = "cell";
  auto& page = Object::Create("page").Add<PackagePage>();
  page.Reset(scroller);
  // A cell of 2 plus a margin of 0.5 gives steps of 2.5. Three columns lie at -2.5, 0 and 2.5, two
  // rows at 1.25 and -1.25; item 5 is the last and item 6 does not exist.
  EXPECT_EQ(page.Item(0)->GetTransform().LocalPosition(), Vec3(-2.5f, 1.25f, -1));
  EXPECT_EQ(page.Item(5)->GetTransform().LocalPosition(), Vec3(2.5f, -1.25f, -1));
  EXPECT_EQ(page.Item(6), nullptr);
}

}  // namespace
