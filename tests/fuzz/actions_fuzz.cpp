// Automation requests sent over HTTP to the server of a running game, which carries them out on whatever
// screen it shows: the first line of the input is the Content-Type, the rest the body. The game goes on
// from wherever the last request left it, and starts again when one has made it quit.
#include "engine/runtime/application.h"
#include "fuzz_input.h"
#include "support/automated_game.h"

namespace {

constexpr double kFrameSeconds = 0.1;
// For what an action sets going, such as a change of scene.
constexpr double kAftermathSeconds = 1;

class FuzzedGame : public AutomationClient, public LevelGame {
 public:
  FuzzedGame() : LevelGame(SetupOn(port)) {
    whileWaiting = [this] { Frames(); };
    // A request that makes no sense may well be logged as an error; only a crash or a sanitizer's report is
    // a finding.
    AllowError("");
  }

 private:
  static GameSetup SetupOn(int port) {
    GameSetup setup = AutomatedGame::ListeningOn(port);
    setup.frameSeconds = kFrameSeconds;
    return setup;
  }
};

FuzzedGame& TheGame() {
  static FuzzedGame game;
  return game;
}

// A line break in the header would end it early, which is the listener's concern and not the action's.
std::string HeadersFor(std::string_view contentType) {
  std::string type(contentType);
  std::erase_if(type, [](char c) { return c == '\r' || c == '\n'; });
  return "Host: localhost\r\nContent-Type: " + type + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedGame& game = TheGame();
  FuzzInput input(data, size);
  const std::string headers = HeadersFor(input.TakeLine());
  game.Exchange(AutomationClient::Request(input.Rest(), headers));
  game.Wait(kAftermathSeconds);
  if (engine::Application::IsQuitting()) game.Restart();
  return 0;
}
