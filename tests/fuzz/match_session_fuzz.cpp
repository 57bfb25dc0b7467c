// A match as the other side can drive it: packets in any order and in any state, between the player's own
// moves. The room is stood in for: the match opens as if the room had connected. Each step of the input is a
// byte: one of the moves below, or else the length of the packet that follows it.
#include "fuzz_input.h"
#include "social/match/match_gpgs101.h"
#include "support/game.h"

namespace {

using namespace Tarnwick::MultiPlayer;

enum Move : uint8_t { kReady = 0xf0, kSend, kFin, kRematch, kClose, kReopen, kWait };

struct Session {
  Game game{{.settings = {{"appId", "fuzz.match"}}, .boots = false}};
  std::shared_ptr<GPGS::MatchGPGS101> impl = std::make_shared<GPGS::MatchGPGS101>();

  Session() {
    // A packet that breaks the protocol is a failed assertion in the log, after which the match goes on.
    game.AllowError("");
    Match::SetActive(impl);
  }

  void Open() {
    Match::Open(1, [](bool) {});
    impl->OnRoomConnected(true);
  }

  void Step(uint8_t move, FuzzInput& input) {
    switch (move) {
      case kReady:
        return Match::Ready("me", "hello", [](const Match::User&, const Value&) {});
      case kSend:
        return Match::Send("ace");
      case kFin:
        return Match::Fin("done");
      case kRematch:
        return Match::ReMatch(true, [](bool) {});
      case kClose:
        return Match::Close(false);
      case kReopen:
        return Open();
      case kWait:
        return game.Wait(1);
      default:
        break;
    }
    std::string packet;
    for (int i = 0; i < move && !input.Rest().empty(); ++i) packet += static_cast<char>(input.TakeByte());
    impl->OnRealTimeMessageReceived(true, "peer", packet);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Session session;
  FuzzInput input(data, size);
  session.Open();
  while (!input.Rest().empty()) {
    session.Step(input.TakeByte(), input);
    session.game.Frames();
  }
  Match::Close(false);
  session.game.Frames();
  return 0;
}
