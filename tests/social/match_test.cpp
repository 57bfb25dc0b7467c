#include <sys/wait.h>
#include <unistd.h>

#include "services/rooms/local_rooms.h"
#include "social/match/match_editor101.h"
#include "social/match/match_gpgs101.h"
#include "support/game.h"
#include "support/process.h"

using testing::ElementsAre;
using namespace Tarnwick::MultiPlayer;

namespace {

std::string TextOf(const Value& value) { return value.Or<std::string>("?"); }

// One side of a match, which writes down what it hears.
struct Player : Tracked {
  Player(const std::shared_ptr<MatchImplBase>& impl, const std::string& appId)
      : game({.settings = {{"appId", appId}}, .boots = false}) {
    Match::SetActive(impl);
    Match::OnRecv.Add(*this, [this](const Value& msg) { heard.push_back("play " + TextOf(msg)); });
    Match::OnFin.Add(*this, [this](const Value& pkt) { heard.push_back("fin " + TextOf(pkt)); });
    Match::OnClose.Add(*this, [this](bool opponent) { heard.push_back(opponent ? "deserted" : "left"); });
  }

  Match::BoolCallback Note(std::string what) {
    return [this, what = std::move(what)](bool result) { heard.push_back(what + (result ? " yes" : " no")); };
  }
  void Ready(const char* name) {
    Match::Ready(name, "hello", [this](const Match::User& opponent, const Value& message) {
      heard.push_back(TextOf(message) + " from " + TextOf(opponent.userData));
    });
  }
  void Hears(std::string_view expected) {
    const auto hasHeard = [this] {
      game.Frames();
      return !heard.empty();
    };
    ASSERT_TRUE(Eventually(hasHeard, 20)) << expected;
    EXPECT_EQ(heard.front(), expected);
    heard.erase(heard.begin());
  }

  Game game;
  std::vector<std::string> heard;
};

std::string PrivateAppId() { return fmt::format("test.{}", getpid()); }

void PlayTwoRounds(Player& player) {
  Match::Open(7, player.Note("open"));
  player.Hears("open yes");
  const bool isMaster = Match::IsMaster();
  for (const bool isFirstRound : {true, false}) {
    player.Ready(isMaster ? "Ann" : "Bo");
    player.Hears(isMaster ? "hello from Bo" : "hello from Ann");
    Match::Send(isMaster ? "king" : "ace");
    player.Hears(isMaster ? "play ace" : "play king");
    if (isMaster == isFirstRound) Match::Fin("done");
    player.Hears("fin done");
    Match::ReMatch(isFirstRound || isMaster, player.Note("rematch"));
    player.Hears(isFirstRound ? "rematch yes" : "rematch no");
  }
}

// There is one match in a program, so the opponent is another process.
TEST(Match, TwoPeersPlayFinishAndRematchUntilOneDropsOut) {
  const std::string appId = PrivateAppId();
  std::fflush(nullptr);
  const pid_t opponent = fork();
  {
    Player player(std::make_shared<GPGS::MatchGPGS101>(), appId);
    PlayTwoRounds(player);
    if (opponent != 0) player.Hears("deserted");
    EXPECT_EQ(Match::IsOpen(), opponent == 0);
  }
  std::fflush(nullptr);
  if (opponent == 0) _exit(HasFailure());
  int status = -1;
  waitpid(opponent, &status, 0);
  EXPECT_EQ(status, 0);
}

TEST(Match, AnOpenFailsWhenNobodyComesOrItIsCalledOff) {
  Player player(std::make_shared<GPGS::MatchGPGS101>(), PrivateAppId());
  Game::Service<Rooms, LocalRooms>().searchSeconds = 0.5;
  Match::Open(1, player.Note("open"));
  Match::Close(false);
  Match::Open(1, player.Note("next"));
  player.game.Wait(1);
  EXPECT_THAT(player.heard, ElementsAre("open no", "left", "next no"));
}

TEST(Match, TheLoopBackMirrorsThePlayerAndFallsSilentOnceClosed) {
  Player player(std::make_shared<Editor::MatchEditor101>(), PrivateAppId());
  Match::Open(1, player.Note("open"));
  player.Hears("open yes");
  player.Ready("Ann");
  player.Hears("hello from Ann");
  Match::Send("late");
  Match::Close(false);
  player.game.Wait(2);
  EXPECT_THAT(player.heard, ElementsAre("left"));
}

TEST(Match, ShortAndUnknownPacketsAreDropped) {
  const auto impl = std::make_shared<GPGS::MatchGPGS101>();
  Player player(impl, PrivateAppId());
  const std::string packet = *MatchImplBase::ObjectToByteArray(PACKET::PLAY, "ace");
  for (size_t length = 0; length < packet.size(); ++length) {
    impl->OnRealTimeMessageReceived(true, "peer", packet.substr(0, length));
  }
  impl->OnRealTimeMessageReceived(true, "peer", text::Replace(packet, "text", "code"));
  player.game.ExpectError("Unknown command : 9");
  impl->OnRealTimeMessageReceived(true, "peer", '\x09' + packet.substr(1));
  impl->OnRealTimeMessageReceived(true, "peer", packet);
  EXPECT_THAT(player.heard, ElementsAre("play ace"));
  EXPECT_TRUE(player.game.HasLogged("unreadable packet of 0 bytes"));
}

}  // namespace
