/*
 * Follows quests from their table through counting, notice and claim, and checks that each reward
 * is paid once and survives a restart. Most tests swap in a table of four small quests, so that a
 * single call to the manager reaches a goal. They then look at the notice overlay, the badge on
 * the home screen, the rows of the quest popup and the wallet. The last test turns to the separate
 * quest manager in Tarnwick::Quest, whose quests are objects written in code.
 */
#include <set>

#include "core/navigation/scene.h"
#include "engine/objects/engine_scenes.h"
#include "engine/render/atlas.h"
#include "engine/routines/routines.h"
#include "meta/framework/quest_manager.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_popup_handler.h"
#include "meta/quests/quest_widget.h"
#include "support/events.h"
#include "support/lobby.h"

using namespace lobby;
using testing::ElementsAre;

namespace {

CMR::QuestManager& Quests() { return CMR::QuestManager::Instance(); }

// Replaces the table before the game starts. The two combo quests are kept apart on purpose of
// order: the list takes one row from each category, so play 1 is the second row and combo 10 waits
// behind combo 5.
Game WithSmallTable(Action prepare = nullptr) {
  GameSetup setup = ReturningPlayer(std::move(prepare));
  setup.resources["Quest/quest.json"] = R"json([
    {"category": "combo", "descriptionen": "combo 5", "number": 5, "reward": 50},
    {"category": "playcount", "descriptionen": "play 1", "number": 1, "reward": 700},
    {"category": "combo", "descriptionen": "combo 10", "number": 10, "reward": 100},
    {"category": "removedevicecount (seaweed)", "descriptionen": "seaweed 3", "number": 3, "reward": 30}])json";
  return AtHome(std::move(setup));
}

std::vector<std::string> Rows(Game& game) {
  std::vector<std::string> rows;
  for (const auto& row : game.Get<QuestPopupHandler>("QuestPopup").Rows()) {
    // Indexed by the numeric value of the row's state, so the marks must keep the order of that
    // enum and have an entry for each of its values.
    const char* marks[] = {"", " get", " done"};
    rows.push_back(row->Quest().descriptionen + marks[static_cast<int>(row->QuestState())]);
  }
  return rows;
}

TEST(QuestTable, HasRisingQuestsWithAnIconInEveryCategory) {
  Game game = AtHome();
  EXPECT_EQ(Quests().Quests().size(), 14u);
  std::set<std::string> achievements;
  for (const auto& [category, quests] : Quests().Quests()) {
    EXPECT_TRUE(engine::Atlas::Contains(fmt::format("icon_quest_{}", quest_category::ShortName(category))));
    for (size_t i = 0; i < quests.size(); ++i) {
      // insert reports false for a key already in the set, so a key shared by two quests fails,
      // even across categories.
      EXPECT_TRUE(achievements.insert(quests[i].googlegameskey).second) << quests[i].googlegameskey;
      // Each quest is compared with the one before it and the first with 0, so numbers and rewards
      // are above zero and strictly rising.
      EXPECT_GT(quests[i].number, i > 0 ? quests[i - 1].number : 0) << category;
      EXPECT_GT(quests[i].reward, i > 0 ? quests[i - 1].reward : 0) << category;
    }
  }
}

TEST(QuestTable, ThatCannotBeReadLeavesAGameWithoutQuests) {
  GameSetup setup = ReturningPlayer();
  // The first entry is sound and the second has text for a number. One bad entry discards the
  // whole table: the combo quest is gone too, and its count is not even stored.
  setup.resources["Quest/quest.json"] = R"([{"category": "combo", "number": 1}, {"number": "many"}])";
  Game game(setup);
  // The error has to be expected before the game runs on to the home screen, which is why this
  // test does not start through AtHome.
  game.ExpectError("The quest table cannot be read");
  AwaitScene(game, "MainScene");
  Quests().UpdateComboQuest(9);
  EXPECT_FALSE(Prefs::HasKey("quest_combo_count"));
  game.Tap("MainScene/quest");
  AwaitPopup(game, "QuestPopup");
  EXPECT_THAT(Rows(game), testing::IsEmpty());
}

TEST(Quest, IsReachedInPlayAnnouncedAndClaimedOnce) {
  Game game = WithSmallTable([] { SaveProgress(0, 6); });
  game.Tap("MainScene/play");
  game.Tap("ReadyPopup/play");
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("QuestOverlay/notice"); }));
  EXPECT_EQ(SceneName(), "PlayScene");

  // Killed as soon as the notice appears, so the reached quest must already have been saved for
  // the badge to show afterwards.
  game.KillAndRestart();
  AwaitScene(game, "MainScene");
  EXPECT_TRUE(game.IsShown("MainScene/quest/badge"));
  const int coins = Owned("coin");
  game.Tap("MainScene/quest");
  // Held from before the claim, so that the same row can be pressed again afterwards. The second
  // press goes straight to the handler, and the coins must rise by 700, not 1400.
  const Ref<QuestWidget> row = game.Get<QuestPopupHandler>("QuestPopup").Rows()[1];
  game.Tap("QuestPopup/get");
  row->OnClickGet();
  game.Tap("QuestPopup/close");
  AwaitNoPopup(game);
  EXPECT_EQ(game.TextOf("MainScene/coins"), text::Thousands(coins + 700));
  EXPECT_FALSE(game.IsShown("MainScene/quest/badge"));

  EXPECT_THAT(EventValuesOf(game, "Economy"),
              testing::Contains(ElementsAre("QUEST_REWARD", "coin", "0", testing::_)).Times(1));

  game.KillAndRestart();
  AwaitScene(game, "MainScene");
  // One more play after the claim and a restart must not make the claimed quest ready again.
  Quests().UpdatePlayCountQuest(1);
  EXPECT_EQ(Quests().CanGetQuestCount(), 0);
  EXPECT_EQ(Owned("coin"), coins + 700);
}

TEST(Quest, ReachedTogetherAreAnnouncedOneAfterAnother) {
  Game game = WithSmallTable();
  // Empties the record of sounds, so the check further down hears just the two notices.
  game.TakeSounds();
  // 12 passes both combo goals, 5 and 10, and so queues two notices. The 3 that follows must not
  // lower the stored count, which keeps the best combo.
  Quests().UpdateComboQuest(12);
  Quests().UpdateComboQuest(3);
  EXPECT_EQ(Prefs::GetInt("quest_combo_count"), 12);
  EXPECT_TRUE(game.IsShown("MainScene/quest/badge"));
  // Both notices together last more than 4.6 seconds and less than 5.1. Had they been shown at
  // once, the overlay would be gone too early and might sound once.
  game.Wait(4.6);
  EXPECT_TRUE(game.IsShown("QuestOverlay"));
  game.Wait(0.5);
  EXPECT_FALSE(game.IsShown("QuestOverlay"));
  EXPECT_THAT(game.TakeSounds(), ElementsAre("quest", "quest"));

  Quests().UpdatePlayCountQuest(1);
  game.Wait(1);
  game.Tap("QuestOverlay/notice");
  AwaitPopup(game, "QuestPopup");
}

TEST(Quest, IsStillAnnouncedAfterANoticeWentWithItsEngineScene) {
  Game game = WithSmallTable();
  Quests().UpdateComboQuest(12);
  const Ref<Object> oldOverlay = game.Get("QuestOverlay");
  Scene::ChangeEngineScene("Play", "MainScene", {}, "PASS");
  // The reference turns false when its object is destroyed. Waiting for that makes sure the
  // overlay went while notices were still due, so the next quest needs a new one.
  ASSERT_TRUE(game.WaitUntil([&] { return !oldOverlay; }));
  AwaitScene(game, "MainScene");
  Quests().UpdatePlayCountQuest(1);
  EXPECT_TRUE(game.IsShown("QuestOverlay"));
}

TEST(Quest, TableIsReadOncePerRunHoweverOftenTheLoadingScreenComes) {
  Game game = WithSmallTable();
  Quests().UpdateComboQuest(5);
  engine::EngineScenes::Load("Loading");
  AwaitScene(game, "MainScene");
  // Reading the table a second time would leave four combo quests instead of two, and the one
  // reached could be claimed twice.
  EXPECT_EQ(Quests().Quests("combo").size(), 2u);
  EXPECT_EQ(Quests().CanGetQuestCount(), 1);
  game.Tap("MainScene/quest");
  game.Tap("QuestPopup/get");
  game.Tap("QuestPopup/close");
  AwaitNoPopup(game);
  EXPECT_FALSE(game.IsShown("MainScene/quest/badge"));
}

TEST(Quest, CountsOneVisitForEachCalendarDay) {
  GameSetup setup = ReturningPlayer();
  setup.settings["now"] = "2026-03-02T23:50:00";
  Game game = AtHome(setup);
  // Eight minutes after 23:50 is still the same date, so the count stays at 1. Three more pass
  // midnight, and a new date counts as a visit however short the absence.
  ComeBack(game, TimeSpan::Minutes(8));
  EXPECT_EQ(quest_category::Count("visitday"), 1);
  ComeBack(game, TimeSpan::Minutes(3));
  EXPECT_EQ(quest_category::Count("visitday"), 2);
  EXPECT_TRUE(game.IsShown("MainScene/quest/badge"));
}

TEST(Quest, CountersStayInRange) {
  Game game = WithSmallTable([] {
    Prefs::SetInt("quest_playcount_count", std::numeric_limits<int>::max());
    Prefs::SetInt("quest_removedevicecount (seaweed)_count", -40);
  });
  // One more than the largest int would overflow, so the count stays at its maximum. The stored
  // -40 is taken as 0, and the one removal makes it 1.
  Quests().UpdatePlayCountQuest(1);
  Quests().UpdateRemoveBarrierCardQuest(1);
  EXPECT_EQ(quest_category::Count("playcount"), std::numeric_limits<int>::max());
  EXPECT_EQ(quest_category::Count(quest_category::kSeaweed), 1);
}

TEST(QuestList, BringsUpTheNextQuestAndCollectsClaimedOnesAtTheEnd) {
  Game game = WithSmallTable();
  Quests().UpdateComboQuest(10);
  game.Tap("MainScene/quest");
  // Both combo quests are reached, but the list shows one open quest from each category. Combo 10
  // takes the place of combo 5 once that is claimed and has moved to the end.
  EXPECT_THAT(Rows(game), ElementsAre("combo 5 get", "play 1", "seaweed 3"));
  game.Tap("QuestPopup/get");
  game.Wait(2);
  EXPECT_THAT(Rows(game), ElementsAre("combo 10 get", "play 1", "seaweed 3", "combo 5 done"));
  game.Tap("QuestPopup/get");
  game.Wait(1);
  const auto afterBoth = ElementsAre("play 1", "seaweed 3", "combo 5 done", "combo 10 done");
  EXPECT_THAT(Rows(game), afterBoth);

  game.Tap("QuestPopup/close");
  game.Tap("MainScene/quest");
  // Opening the popup builds the list anew, and it must give the same order as the moves made
  // while it was open.
  EXPECT_THAT(Rows(game), afterBoth);
}

TEST(QuestList, CoversAKindOfCardUntilThePlayerIsAboutToMeetIt) {
  // The cover is there after 8 cleared levels and gone after 9. Progress is part of the save, so
  // each case needs a game of its own.
  for (const int cleared : {8, 9}) {
    Game game = WithSmallTable([cleared] { SaveProgress(0, cleared); });
    game.Tap("MainScene/quest");
    AwaitPopup(game, "QuestPopup");
    EXPECT_EQ(game.IsShown("QuestPopup/lock"), cleared == 8);
  }
}

TEST(QuestHint, KeepsEvenTheLastRowWithinReach) {
  // The stored value leaves a reward waiting to be claimed. The full table is used here, because
  // its list is much longer than that of the small one.
  Game game = AtHome(ReturningPlayer([] { Prefs::SetInt("quest_removedevicecount (curtain)_5", 1); }));
  game.Tap("MainScene/map");
  game.Tap("PackageScene/quest");
  AwaitPopup(game, "QuestPopup");
  EXPECT_TRUE(game.IsShown("QuestPopup/hint"));
  game.Tap("QuestPopup/get");
  EXPECT_EQ(Quests().CanGetQuestCount(), 0);
  EXPECT_FALSE(game.IsShown("QuestPopup/hint"));
}

namespace generic = Tarnwick::Quest;

// The least a quest must define. It counts nothing; isTracking merely records which of the two
// tracking calls came last.
struct PearlQuest : generic::Quest {
  explicit PearlQuest(std::string id) : id(std::move(id)) {}
  std::string ID() const override { return id; }
  std::string Title() const override { return "Pearls"; }
  std::string Description() const override { return "Find a pearl"; }
  int GroupIndex() const override { return 0; }
  int Index() const override { return 0; }
  std::string RewardItemName() const override { return "hammer"; }
  int RewardCount() const override { return 2; }
  void BeginTracking() override { isTracking = true; }
  void EndTracking() override { isTracking = false; }

  std::string id;
  bool isTracking = false;
};

TEST(CodedQuest, MovesOnlyForwardPaysOnceAndQueuesItsBanner) {
  Game game = AtHome();
  std::vector<std::string> banners;
  *generic::QuestManager::OnAchievedQuest = [&](generic::Quest& quest) {
    banners.push_back(quest.ID());
    // The manager waits for the returned routine before it announces the next quest, so each
    // banner holds the queue for one second.
    return engine::AfterSeconds(1, [] {});
  };
  auto& manager = generic::QuestManager::Instance();
  // Clears out earlier quests. It has to come before the two are added, since it would remove them
  // as well.
  manager.ResetQuest();
  auto& first = manager.questObj->Add<PearlQuest>("first");
  auto& second = manager.questObj->Add<PearlQuest>("second");
  EXPECT_TRUE(first.isTracking);

  first.SetState(generic::STATE::ACHIEVED);
  second.SetState(generic::STATE::ACHIEVED);
  EXPECT_FALSE(first.isTracking);
  EXPECT_THAT(banners, ElementsAre("first"));
  game.Wait(1.2);
  EXPECT_THAT(banners, ElementsAre("first", "second"));

  const int hammers = Owned("hammer");
  // The first REWARDED pays two hammers. The step back to TRACKING is refused, so the second
  // REWARDED pays nothing more.
  for (auto state : {generic::STATE::REWARDED, generic::STATE::TRACKING, generic::STATE::REWARDED}) {
    first.SetState(state);
  }
  EXPECT_EQ(Owned("hammer"), hammers + 2);
  // The second quest is achieved but not rewarded, so it does not count.
  EXPECT_EQ(generic::QuestManager::RewardedCount(), 1);
  manager.ResetQuest();
  EXPECT_EQ(generic::QuestManager::GetQuestWithID("second"), nullptr);
}

}  // namespace
