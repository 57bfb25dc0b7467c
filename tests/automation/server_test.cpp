#include "automation/server/server.h"

#include <future>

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

TEST(AutomationServer, AnswersATesterAtOnceWhileManyClientsStaySilent) {
  AutomatedGame game;
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int count = 0; count < 100; ++count) silent.push_back(std::make_unique<RawConnection>(game.port));
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
  // Seconds; far below what a single silent client could once hold the server for.
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
  EXPECT_LT(waited.count(), 3);
}

TEST(AutomationServer, RefusesAtOnceWhoeverComesWhileTooManyWaitAndAnswersEveryClient) {
  AutomatedGame game;
  const std::string request = Client::Request(kHarmless);
  std::vector<std::future<std::string>> answers;
  for (int count = 0; count < 200; ++count) {
    answers.push_back(std::async(std::launch::async, [&] {
      const RawConnection client(game.port);
      client.Send(request);
      return client.ReadAll();
    }));
  }
  const auto isAnswered = [](const std::future<std::string>& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  const auto answered = [&] { return std::ranges::count_if(answers, isAnswered); };
  // No frame runs, so the first clients wait for their jobs; the rest must not wait for a frame.
  const auto waiting = static_cast<std::ptrdiff_t>(TNA::HttpListener::kMostWaiting);
  ASSERT_TRUE(Eventually([&] { return answered() == std::ssize(answers) - waiting; }));
  std::vector<std::string> refused;
  for (auto& answer : answers)
    if (isAnswered(answer)) refused.push_back(answer.get());
  EXPECT_THAT(refused, testing::Each(testing::ResultOf(&Client::ReplyIn, kRefused)));
  EXPECT_TRUE(game.HasLogged("Server: Too many clients wait"));

  ASSERT_TRUE(Eventually([&] {
    game.Frames();
    return std::ranges::all_of(answers, [&](auto& answer) { return !answer.valid() || isAnswered(answer); });
  }));
  std::vector<std::string> served;
  for (auto& answer : answers)
    if (answer.valid()) served.push_back(answer.get());
  EXPECT_THAT(served, testing::Each(testing::ResultOf(&Client::ReplyIn, kDone)));
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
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
