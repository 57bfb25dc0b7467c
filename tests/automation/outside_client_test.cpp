// The real program, driven from another process.
#include <csignal>
#include <set>

#include "engine/storage/files.h"
#include "support/automation_client.h"
#include "support/level_game.h"
#include "support/process.h"

namespace {

class OutsideClient : public testing::Test, public AutomationClient {
 protected:
  // The program starts from the save of a player who is past the introductions.
  void SetUp() override {
    {
      const LevelGame game;
      Prefs::FlushToDisk();
      std::filesystem::copy(game.DataDir(), data.Path());
    }
    program.emplace(std::vector<std::string>{"--headless", "--speed", "4", "--data-dir", data.Path(), "--set",
                                             "now=2026-03-02T09:40:00", "--set", "country=US", "--set",
                                             "ads=false", "--set", fmt::format("userLevel={}", kUserLevel),
                                             "--set", fmt::format("automationPort={}", port)});
    ASSERT_TRUE(Eventually([&] { return IsAlive(); })) << program->Output();
  }

  // A sanitizer's report shows in the exit status.
  void TearDown() override {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0) << program->Output();
  }

  std::string Navigator(const char* method) const {
    return Do("CallStatic", {{"class", "Scene"}, {"method", method}});
  }

  bool IsOn(const std::string& screen) const {
    const std::string popup = Navigator("CurrentPopup");
    return (popup.empty() ? Navigator("CurrentScene") : popup) == screen &&
           Navigator("IsLocked") == "False" && Navigator("IsPopupShowing") == "False";
  }

  void PressOn(const std::string& screen, const std::string& button) const {
    ASSERT_TRUE(Eventually([&] { return IsOn(screen); })) << screen;
    Click(Find("name", button));
  }

  bool IsShown(const std::string& id) const {
    return Do("GetElementAttribute", {{"elementId", id}, {"attribute", "displayed"}}) == "true";
  }

  // Where the game stands, for a failure.
  std::string LastLines() const {
    const std::string log = engine::files::Read(data / "cardmere.log").value_or("");
    return fmt::format("scene {}, popup '{}', locked {}\n{}", Navigator("CurrentScene"),
                       Navigator("CurrentPopup"), Navigator("IsLocked"),
                       log.substr(log.size() - std::min<size_t>(log.size(), 4000)));
  }

  // Takes a card if one fits, else draws, else gives up.
  void Move(const std::set<std::string>& cards) const {
    // The first levels stop to explain the undo button.
    if (const std::string lesson = Find("name", "undoOK"); IsShown(lesson)) return Click(lesson);
    const std::string stock = Find("name", "stock:DeckHandler");
    const int open = std::stoi(Property(stock, "OpenRank"));
    for (const std::string& card : cards) {
      if (Property(card, "IsVisible") != "True" || Property(card, "willBeRemove") == "True") continue;
      if (open == 0 || IsNextTo(std::stoi(Property(card, "CardNumber")), open)) return Click(card);
    }
    Click(Property(stock, "CardCount") != "0" ? stock : Find("name", "endGame"));
  }

  TempDir data;
  std::optional<Process> program;
};

TEST_F(OutsideClient, PlaysFromTheHomeScreenToTheResult) {
  PressOn("MainScene", "play");
  PressOn("ReadyPopup", "play");
  ASSERT_TRUE(Eventually([&] { return IsOn("PlayScene"); }));
  const std::string scene = Find("class name", "PlaySceneHandler"), board = Find("class name", "CardHandler");
  ASSERT_TRUE(Eventually([&] { return Property(scene, "AcceptsInput") == "True"; }));
  const int dealt = std::stoi(Property(board, "CardCount"));

  const std::vector<std::string> found = FindAll("class name", "Card");
  std::set<std::string> cards;
  for (const std::string& id : std::set(found.begin(), found.end())) {
    if (IsShown(id)) cards.insert(Find("id", id + ":Card"));
  }
  EXPECT_EQ(std::ssize(cards), dealt);

  ASSERT_TRUE(Eventually(
      [&] {
        Move(cards);
        return Property(scene, "isGameOver") == "True";
      },
      300));
  EXPECT_LT(std::stoi(Property(board, "CardCount")), dealt);
  ASSERT_TRUE(Eventually([&] { return IsOn("ResultPopup"); })) << LastLines();
  EXPECT_THAT(Do("PageSource"), testing::HasSubstr("<ResultPopup "));
}

TEST_F(OutsideClient, IsAnsweredWhenTheProgramQuitsUnderIt) {
  ASSERT_TRUE(Eventually([&] { return IsOn("MainScene"); }));
  const std::string id = Find("name", "play");
  const RawConnection waiting(port);
  waiting.Send(Request(Body("TouchLongClickElement", {{"elementId", id}, {"duration", "30"}})));
  ASSERT_TRUE(Eventually([&] {
    return text::Contains(engine::files::Read(data / "cardmere.log").value_or(""), "TouchLongClickElement");
  }));
  program->Signal(SIGTERM);
  EXPECT_EQ(ReplyIn(waiting.ReadAll()).status, "13");
}

}  // namespace
