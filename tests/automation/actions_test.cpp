/*
 * Sends a driver's actions to a game that runs in this same process, then compares the replies
 * with what the game itself reports. Elements are named by ids in text form: a find returns one,
 * and clicks and property reads take it from there. Many actions take effect only over later
 * frames, so tests settle, wait or await a screen before they look. An error that the game should
 * log is announced before the action that causes it. The last test plays through the server as an
 * outside player would, while the frames still run here.
 */
#include <nlohmann/json.hpp>

#include "core/navigation/scene.h"
#include "platform/ext/scene_graph.h"
#include "support/automated_game.h"
#include "support/outside_player.h"

namespace {

using namespace testing;
using nlohmann::json;
using Reply = AutomationClient::Reply;

// With a 4 open, the 5 is taken, the stock then turns up its 12, and undo brings back the 5.
// Ending at 5 and not at 4 shows that undo reverts the draw alone.
TEST(AutomationActions, TakeACardDrawAndPressAButton) {
  AutomatedGame game;
  game.Enter(Tower({5, 6, 9}), {.openRank = 4, .stockRanks = {12}});
  const std::string stock = game.Find("name", "stock:DeckHandler");
  // Settles before reading, since a click's effect on the open card takes some frames.
  const auto clickAndRead = [&](const std::string& id) {
    game.Click(id);
    game.Settle();
    return game.Property(stock, "OpenRank");
  };
  // Both ids are read from the layout as dealt, while the 5 still lies on the 6.
  const Card& top = LevelGame::Uncovered(5);
  const std::string five = std::to_string(top.InstanceId()),
                    six = std::to_string(top.GetBottomCard(0).InstanceId());
  EXPECT_EQ(game.Property(six, "IsVisible"), "False");
  EXPECT_EQ(clickAndRead(five), "5");
  EXPECT_EQ(game.Property(six, "IsVisible"), "True");
  EXPECT_EQ(clickAndRead(stock), "12");
  EXPECT_EQ(clickAndRead(game.Find("name", "undo")), "5");
}

// Each component of that class that a driver finds, with whether it is shown.
std::vector<std::pair<std::string, bool>> Everything(const AutomatedGame& game, const std::string& kind) {
  // These ids stand for objects, not yet for the component wanted.
  const std::vector<std::string> found = game.FindAll("class name", kind);
  std::vector<std::pair<std::string, bool>> all;
  // The set drops repeated ids, so an object that was found more than once is listed once. It also
  // sorts them as text.
  for (const std::string& object : std::set(found.begin(), found.end())) {
    // The component has to be named, because the "id" strategy answers with the Transform when no
    // component is given.
    const std::string id = game.Find("id", object + ":" + kind);
    all.emplace_back(
        id, game.Do("GetElementAttribute", {{"elementId", id}, {"attribute", "displayed"}}) == "true");
  }
  return all;
}

// Whatever went back to the pool lies hidden at the open card, and reads as no card at all.
TEST(AutomationActions, CardsBackInThePoolReadAsNoCardAfterAnUndo) {
  AutomatedGame game;
  // From an open 4 the 5 and the 6 are taken, undo returns the 6, the stock turns up the 9 and the
  // 10 goes on top of it. The board is left with the 6 and the 12.
  game.Enter(Row({5, 6, 10, 12}), {.openRank = 4, .stockRanks = {9}});
  game.TapCard(5);
  game.TapCard(6);
  game.Click(game.Find("name", "undo"));
  game.Settle();
  EXPECT_EQ(game.Property(game.Find("name", "stock:DeckHandler"), "OpenRank"), "5");
  game.TapStock();
  game.TapCard(10);

  std::vector<std::string> faceUp;
  for (const auto& [card, shown] : Everything(game, "Card")) {
    if (game.Property(card, "IsFaceUp") == "True") {
      // The suffix makes a pooled card that still claims to be face up fail the comparison, even
      // if its number happens to fit.
      faceUp.push_back(game.Property(card, "CardNumber") + (shown ? " shown" : " hidden"));
    }
  }
  EXPECT_THAT(faceUp, UnorderedElementsAre("6 shown", "12 shown"));
  // The stock card that turned up the 9 is back in the pool, under the 10.
  for (const auto& [deck, shown] : Everything(game, "Deck")) {
    EXPECT_TRUE(shown || game.Property(deck, "CardNumber") == "0") << deck;
  }
}

// A taken rainbow that the next open card covers goes back to the pool, and keeps no kind there.
TEST(AutomationActions, ACardBackInThePoolReadsAsNoKind) {
  AutomatedGame game;
  // The 12 is never taken, because clearing the board would end the level before the two draws.
  game.Enter(LevelOf({{8, 2, 1, 5}, {10, 2, 1, 6, Card::RANDOM, 99}, {12, 2, 1, 12}}),
             {.openRank = 4, .stockRanks = {9, 9}});
  game.TapCard(5);
  game.TapCard(6);
  game.TapStock();
  game.TapStock();
  for (const auto& [card, shown] : Everything(game, "Card")) {
    if (!shown) {
      EXPECT_EQ(game.Property(card, "CardAbility"), "0") << card;
    }
  }
}

// A click reaches the stock through the shield that stops a player's taps once the last card is taken.
TEST(AutomationActions, ADrawAfterTheLastCardIsRefusedAndTheResultStillComes) {
  AutomatedGame game;
  // Taking the single 5 on the open 4 clears the board while three stock cards remain, so a
  // further draw would be possible were the level not over.
  game.Enter(Row({5}), {.openRank = 4, .stockRanks = {9, 9, 9}});
  const std::string stock = game.Find("name", "stock:DeckHandler"),
                    level = game.Find("class name", "PlaySceneHandler");
  game.TapCard(5);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Property(level, "isGameOver") == "True"; }));
  const std::string left = game.Property(stock, "CardCount");
  game.Click(stock);
  // Time for a draw to show. Read at once, the count could match simply because nothing had
  // happened yet.
  game.Wait(1);
  EXPECT_EQ(game.Property(stock, "CardCount"), left);
  lobby::AwaitPopup(game, "ResultPopup");
}

TEST(AutomationActions, OpenAndClosePopupsAndChangeSceneBehindThem) {
  AutomatedGame game;
  game.ExpectError("'NoPopup' popup not found.");
  EXPECT_EQ(game.Ask("OpenPopup", {{"popup", "NoPopup"}}), (Reply{"13", "The popup 'NoPopup' is missing"}));
  for (const char* popup : {"SettingPopup", "QuestPopup", "HowToPlayPopup"}) {
    EXPECT_EQ(game.Do("OpenPopup", {{"popup", popup}}), popup);
    lobby::AwaitPopup(game, popup);
  }
  // The reply is not the popup opened last, HowToPlayPopup, but the one below it.
  EXPECT_EQ(game.Do("ClosePopup"), "QuestPopup");

  game.Do("ChangeScene", {{"scene", "PackageScene"}});
  lobby::AwaitScene(game, "PackageScene");
  // The scene change has taken the remaining popups along, and with none open the reply is empty
  // but still a success.
  EXPECT_EQ(game.Do("ClosePopup"), "");
}

TEST(AutomationActions, SurviveAParameterOfTheWrongTypeOnEveryScreen) {
  AutomatedGame game;
  // Allowed and not expected, so a screen that logs no complaint passes as well.
  game.AllowError("needs a parameter of type");
  const TNCommon::SceneGraph::EngineScene screens = TNCommon::SceneGraph::Get().value().uScenes.at(0);
  for (const auto& names : {screens.popups, screens.scenes}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      // Written as raw JSON so that "param" can be a list. The library reads the braces as an
      // object where every entry is a pair starting with a text, and {1, 2} as a list.
      const json body{
          {"cmd", "action"}, {"action", "ChangeScene"}, {"params", {{"scene", name}, {"param", {1, 2}}}}};
      // The reply is not looked at. What counts is that the game still runs, which the change to
      // MainScene at the end confirms.
      game.Exchange(AutomationClient::Request(body.dump()));
      game.Wait(3);
    }
  }
  game.Do("ChangeScene", {{"scene", "MainScene"}});
  lobby::AwaitScene(game, "MainScene");
}

TEST(AutomationActions, LeaveALevelInEveryWaySoThatTheNextCanBePlayed) {
  AutomatedGame game;
  const std::pair<const char*, AutomationClient::Params> ways[] = {
      {"ChangeScene", {{"scene", "MainScene"}}},
      {"ChangeScene", {{"scene", "MainScene"}, {"engineScene", "Play"}}},
      {"LoadLevel", {{"name", "Play"}}},
      {"LoadLevel", {{"index", "Loading"}}}};
  // The first way needs a level to leave. Later ways leave the one entered at the end of the round
  // before.
  game.Enter(Row({5, 9}));
  for (const auto& [action, params] : ways) {
    SCOPED_TRACE(AutomationClient::Body(action, params));
    game.Do(action, params);
    lobby::AwaitScene(game, "MainScene");
    game.Enter(Row({5, 9}), {.openRank = 4});
    game.TapCard(5);
    // The 5 went onto the open 4, so the new level really accepts moves after the one before was
    // left in this way.
    EXPECT_EQ(LevelGame::OpenRank(), 5);
  }

  EXPECT_EQ(game.Ask("LoadLevel", {{"name", "../Play"}}).status, "13");
  game.ExpectError("The engine scene '../Play' is missing");
  // Unlike LoadLevel, this action is answered as a success, and the missing engine scene shows up
  // only as a logged error. Hence the wait before checking that the level is still on screen.
  game.Do("ChangeScene", {{"scene", "MainScene"}, {"engineScene", "../Play"}});
  game.Wait(3);
  EXPECT_EQ(lobby::SceneName(), "PlayScene");
}

TEST(AutomationActions, CallOnlyTheListedStaticMethods) {
  AutomatedGame game;
  lobby::SetOwned("coin", 1234);
  EXPECT_EQ(
      game.Do("CallStatic", {{"class", "Tarnwick::Wallet"}, {"method", "GetItemCount"}, {"p1", "coin"}}),
      "1234");
  game.ExpectError("method not found : Gain");
  // The class is written with a dot here and with colons above. Both spellings get past the type
  // lookup, since the error is about the method.
  EXPECT_EQ(game.Ask("CallStatic", {{"class", "Tarnwick.Wallet"}, {"method", "Gain"}}).status, "13");
  game.ExpectError("type not found : std");
  EXPECT_EQ(game.Ask("CallStatic", {{"class", "std"}, {"method", "system"}}),
            (Reply{"13", "type not found : std"}));
}

TEST(AutomationActions, ReportOnTheGame) {
  AutomatedGame game;
  const auto report = [&](const char* action) { return json::parse(game.Do(action)); };
  const std::string commands = report("GetEngineCommandList").at("commands");
  // The whole text must match: two named commands with 28 between them make 30, and each ends in a
  // comma and a space. Adding or removing a command means changing this count.
  EXPECT_THAT(commands, MatchesRegex("AdShow, ([A-Za-z]+, ){28}TouchUpElement, "));
  // Comes back as text with two decimals and a comma for the thousands, so 1234.056 reads
  // 1,234.06.
  Prefs::SetFloat("boottime", 1234.056f);
  EXPECT_EQ(game.Do("GetPlatformPerformance"), R"({"boottime":"1,234.06"})");
  EXPECT_GT(report("GetProfile").at("memory"), 0);
  EXPECT_THAT(report("GetAllShopItems").at("items").get<std::string>(), MatchesRegex("([^,]+,)+"));
  EXPECT_EQ(report("GetSceneGraph").at("uScenes").at(0).at("name"), "Play");
  EXPECT_TRUE(report("GetAdConfig").at("config").at("order").at(0).contains("primaryKey"));
  EXPECT_TRUE(report("GetAdConfig").at("zoneList").at(0).contains("Interval"));
}

TEST(AutomationActions, ShowAnInterstitialOnceAndOnlyLogWhatTheyDoNotKnow) {
  AutomatedGame game;
  game.Do("AdShow", {{"adtype", "interstitial"}, {"network", "house"}, {"key1", "unit"}});
  ASSERT_TRUE(game.WaitUntil([&] { return game.HasLogged("interstitial load : house res:True"); }));
  game.Wait(6);
  game.Click(game.Find("name", "close"));
  ASSERT_TRUE(game.WaitUntil([&] { return game.HasLogged("interstitial show : house click:False"); }));
  game.Wait(10);
  // A second interstitial during the wait would cover the home screen and make its play button
  // untappable.
  EXPECT_TRUE(game.CanTap("MainScene/play"));

  game.Do("AdShow", {{"adtype", "banner"}, {"network", "house"}, {"key1", "unit"}});
  EXPECT_TRUE(game.WaitUntil([&] { return game.HasLogged("banner load : True"); }));
  game.ExpectError("Unknown adType: poster");
  game.Do("AdShow", {{"adtype", "poster"}});
  game.ExpectError("Unknown method name in AdManagerV4 : hide_ad");
  // An unknown method is logged as an error, yet the reply is a success that carries "False".
  EXPECT_EQ(game.Do("CallAdManagerMethod", {{"mname", "hide_ad"}}), R"({"result":"False"})");
}

// The moves of a player who sees the game only through the server, made on a game in this process.
class PlayedFromOutside : public OutsidePlayer, public LevelGame {
 public:
  // Base classes are built in the order listed, so OutsidePlayer and its port are ready when
  // LevelGame starts listening. The order of the two bases therefore matters.
  PlayedFromOutside() : LevelGame(AutomatedGame::ListeningOn(port)) {
    // The game advances only when this process runs its frames, so waiting for a reply without
    // them would never end.
    whileWaiting = [this] { Frames(); };
  }
};

// A cut seaweed card keeps the mark of the take that hit it, and can be taken all the same.
TEST(OutsidePlayer, TakesACutSeaweedCardThatFits) {
  PlayedFromOutside game;
  // The 6 fits the open 5, but that take only cuts its seaweed and the card stays. Once the stock
  // has turned up the 7, the 6 fits again and Move has to take it. Passing over the marked card
  // would leave the 7 open or draw the 10.
  game.Enter(LevelOf({{4, 2, 1, 12}, {10, 2, 1, 6, Card::BARRIER}}), {.openRank = 5, .stockRanks = {7, 10}});
  std::set<std::string> cards = game.DealtCards();
  game.TapCard(6);
  game.TapStock();
  ASSERT_EQ(LevelGame::OpenRank(), 7);
  ASSERT_TRUE(LevelGame::Uncovered(6).willBeRemove);
  game.Move(cards);
  game.Settle();
  EXPECT_EQ(LevelGame::OpenRank(), 6);
}

}  // namespace
