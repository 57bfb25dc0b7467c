#include "automation/server/server.h"

#include "support/automated_game.h"
#include "support/process.h"

namespace {

using Client = AutomationClient;
using testing::HasSubstr;

const Client::Reply kRefused{"13", ""};
const Client::Reply kDone{"0", ""};
const std::string kHarmless = Client::Body("GetInterstitialZones");

TEST(AutomationServer, DoesNotRunAtTheOrdinaryUserLevel) {
  const Client client;
  const LevelGame game({.settings = {{"automationPort", std::to_string(client.port)}}});
  EXPECT_FALSE(client.IsAlive());
}

TEST(AutomationServer, RunsEarlyEnoughToAnswerTheConsentDialog) {
  Client client;
  Game game(AutomatedGame::ListeningOn(client.port));
  client.whileWaiting = [&] { game.Frames(); };
  game.AllowError("Can not use Firebasere at LogEventToFirebase");
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("ConsentWorld/start"); }));
  for (const char* button : {"terms", "start"}) client.Click(client.Find("name", button));
  lobby::AwaitScene(game, "PlayScene");
  EXPECT_EQ(client.Ask("GetInterstitialZones"), kDone);
}

TEST(AutomationServer, RefusesWhatIsMalformedOversizedOrFromAWebPageAndServesTheNext) {
  AutomatedGame game;
  const std::string huge = kHarmless + std::string(TNA::HttpListener::kLargestBody, ' ');
  const std::string requests[] = {
      Client::Request("{"),
      Client::Request(Client::Body("Dance")),
      Client::Request(kHarmless, "", "/elsewhere"),
      Client::Request(kHarmless, "Host: localhost\r\nOrigin: http://localhost\r\n"),
      Client::Request(kHarmless, "Host: localhost.example.com:80\r\n"),
      Client::Request(huge),
      "POST /action/ HTTP/1.1\r\n\r\n",
      fmt::format("POST /action/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                  huge.size(), huge)};
  for (const std::string& request : requests) {
    EXPECT_EQ(Client::ReplyIn(game.Exchange(request)), kRefused) << request.substr(0, 80);
    EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
  }
  EXPECT_TRUE(game.HasLogged("Server: unhandled action: Dance"));
  EXPECT_THAT(game.Exchange("nonsense\r\n\r\n"), HasSubstr("400"));

  const char* asCurlSends = "Host: 127.0.0.1:9\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  EXPECT_EQ(Client::ReplyIn(game.Exchange(Client::Request(kHarmless + std::string(9000, ' '), asCurlSends))),
            kDone);
}

TEST(AutomationServer, OutlastsClientsThatHangUpOrTrickle) {
  AutomatedGame game;
  const std::string request = Client::Request(Client::Body("PageSource"));
  for (const size_t length : {size_t{0}, size_t{10}, request.size() - 5, request.size()}) {
    RawConnection(game.port).Send(request.substr(0, length));
    EXPECT_TRUE(game.IsAlive()) << length;
  }

  const RawConnection slow(game.port);
  slow.Send("POST /action/ HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n");
  EXPECT_TRUE(Eventually([&] { return !slow.Send(" "); }, 30));
  EXPECT_TRUE(game.IsAlive());
}

TEST(AutomationServer, StreamsALongReplyInPiecesOfAThousandBytes) {
  AutomatedGame game;
  const std::string answer = game.Exchange(Client::Request(Client::Body("PageSource")));
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
  std::vector<std::string> chunks = Client::Chunks(answer);
  ASSERT_GT(chunks.size(), 2u);
  chunks.pop_back();
  EXPECT_THAT(chunks, testing::Each(testing::SizeIs(1000)));
}

TEST(AutomationServer, FailsTheWaitingJobWhenItStopsAndCanStartAgain) {
  AutomatedGame game;
  Object& server = game.Get("AutomationServer");
  const std::string id = game.Find("name", "MainScene");
  {
    const RawConnection waiting(game.port);
    waiting.Send(
        Client::Request(Client::Body("TouchLongClickElement", {{"elementId", id}, {"duration", "30"}})));
    ASSERT_TRUE(Eventually([&] {
      game.Frames();
      return game.HasLogged("Process.TNA::Requests::TouchLongClickElement");
    }));
    server.SetActive(false);
    EXPECT_EQ(Client::ReplyIn(waiting.ReadAll()).status, "13");
  }
  EXPECT_TRUE(game.HasLogged("Server: Stopped TNA Server"));
  EXPECT_FALSE(game.IsAlive());

  server.SetActive(true);
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
}

TEST(AutomationServer, LogsAPortInUseAndLeavesItToItsOwner) {
  AutomatedGame game;
  game.ExpectError("Server: Cannot listen on port");
  EXPECT_FALSE(Object::Create("second").Add<TNA::Server>().AcceptConnections());
  EXPECT_TRUE(game.IsAlive());
}

}  // namespace
