// The real program, driven from another process.
#include <csignal>

#include "engine/storage/files.h"
#include "support/level_game.h"
#include "support/outside_player.h"
#include "support/process.h"

namespace {

// The end of the program's log, for a failure.
std::string LastLines(const std::string& log) {
  // The smaller of the two sizes is subtracted, because for a log shorter than 4000 characters the
  // unsigned difference would wrap around and substr would throw.
  return log.substr(log.size() - std::min<size_t>(log.size(), 4000));
}

class OutsideClient : public testing::Test, public OutsidePlayer {
 protected:
  // The program starts from the save of a player who is past the introductions.
  void SetUp() override {
    {
      // Lives only in this block, so the game in this process is gone before the program starts on
      // the copy.
      const LevelGame game;
      // The copy is made from files, so settings still held in memory must be written first.
      Prefs::FlushToDisk();
      std::filesystem::copy(game.DataDir(), data.Path());
    }
    program.emplace(std::vector<std::string>{"--headless", "--speed", "4", "--data-dir", data.Path(), "--set",
                                             "now=2026-03-02T09:40:00", "--set", "country=US", "--set",
                                             "ads=false", "--set", fmt::format("userLevel={}", kUserLevel),
                                             "--set", fmt::format("automationPort={}", port)});
    // The server answers only some time after the process has started, and requests sent earlier
    // would fail.
    ASSERT_TRUE(Eventually([&] { return IsAlive(); })) << program->Output();
  }

  // A sanitizer's report shows in the exit status.
  void TearDown() override {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0) << program->Output();
  }

  // Declared before the process and so destroyed after it, which keeps the folder in place for as
  // long as the program may use it.
  TempDir data;
  std::optional<Process> program;
};

TEST_F(OutsideClient, PlaysFromTheHomeScreenToTheResult) {
  PressOn("MainScene", "play");
  PressOn("ReadyPopup", "play");
  ASSERT_TRUE(Eventually([&] { return IsOn("PlayScene"); }));
  const std::string scene = Find("class name", "PlaySceneHandler"), board = Find("class name", "CardHandler");
  // The number of cards is read only once the level accepts input, when the deal is complete.
  ASSERT_TRUE(Eventually([&] { return Property(scene, "AcceptsInput") == "True"; }));
  const int dealt = std::stoi(Property(board, "CardCount"));

  std::set<std::string> cards = DealtCards();
  EXPECT_EQ(std::ssize(cards), dealt);

  ASSERT_TRUE(Eventually(
      [&] {
        // Each poll makes one move, so the waiting itself plays the level until it is over.
        Move(cards);
        return Property(scene, "isGameOver") == "True";
      },
      300));
  // The level may be won or lost; some card must have been taken.
  EXPECT_LT(std::stoi(Property(board, "CardCount")), dealt);
  ASSERT_TRUE(Eventually([&] { return IsOn("ResultPopup"); }))
      << "still on " << Screen() << " with " << Property(board, "CardCount") << " cards left\n"
      << LastLines(engine::files::Read(data / "cardmere.log").value_or(""));
  EXPECT_THAT(Do("PageSource"), testing::HasSubstr("<ResultPopup "));
}

TEST_F(OutsideClient, IsAnsweredWhenTheProgramQuitsUnderIt) {
  ASSERT_TRUE(Eventually([&] { return IsOn("MainScene"); }));
  const std::string id = Find("name", "play");
  // A raw connection sends without waiting for the reply, which leaves this test free to signal
  // the program while the click is held.
  const RawConnection waiting(port);
  waiting.Send(Request(Body("TouchLongClickElement", {{"elementId", id}, {"duration", "30"}})));
  // The action's name in the log shows that the request has arrived. A signal sent before that
  // would test only a refused connection.
  ASSERT_TRUE(Eventually([&] {
    return text::Contains(engine::files::Read(data / "cardmere.log").value_or(""), "TouchLongClickElement");
  }));
  program->Signal(SIGTERM);
  EXPECT_EQ(ReplyIn(waiting.ReadAll()).status, "13");
}

}  // namespace
