/*
 * Exercises the automation server in two ways: the framing rules, which judge from raw bytes
 * whether a request has fully arrived, and the live server inside a running game. Requests go out
 * either through the game's own helpers or over a RawConnection, where the test decides when bytes
 * are sent and when the socket closes. An accepted action becomes a job that waits for a frame of
 * the game. So where an answer needs frames, a second thread blocks on the socket while the test's
 * thread keeps calling Frames. An ordinary request after the trouble shows that the server
 * survived it.
 */
#include "automation/server/server.h"

#include "automation/server/request_arrival.h"

#include <sys/resource.h>

#include <fcntl.h>
#include <future>

#include "support/automated_game.h"
#include "support/process.h"

namespace {

using Client = AutomationClient;
using testing::HasSubstr;

// The first field is the status, which some tests compare alone.
const Client::Reply kRefused{"13", ""};
const Client::Reply kDone{"0", ""};
// Used where only the server's reaction matters. Spaces may be added at its end to make a body of
// any length, and the server still accepts it if it is within the limit.
const std::string kHarmless = Client::Body("GetInterstitialZones");

TEST(RequestArrival, WaitsForWhatTheFramingPromisesAndNoMore) {
  using enum TNA::Arrival::Stage;
  // Ends after one header line, without the empty line that closes the headers, so a case can add
  // further headers. The chunked variant below includes that empty line, so its cases go straight
  // on with the body.
  const std::string head = "POST /action/ HTTP/1.1\r\nHost: localhost\r\n";
  const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
  // WHOLE means that waiting for more bytes is pointless, which is also true of a request that can
  // already be refused: a length of "5x", two lengths that disagree, or a line that grows too long
  // without ending. The chunk size 200000 is hexadecimal, 2,097,152 bytes, and so above the limit
  // of 1 << 20, which is 1,048,576. In the last case the chunked framing outranks the
  // Content-Length of 0, or the stage would be WHOLE.
  const std::pair<std::string, TNA::Arrival::Stage> cases[] = {
      {head, HEADERS},
      {head + "\r\n", WHOLE},
      {head + "content-length:  5 \r\n\r\nabcd", BODY},
      {head + "Content-Length: 5\r\n\r\nabcde", WHOLE},
      {head + "Content-Length: 5x\r\n\r\n", WHOLE},
      {head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n", WHOLE},
      {head + "Content-Length: 99999999999\r\n\r\n", WHOLE},
      {chunked + "5;name=value\r\nabcde\r\n", BODY},
      {chunked + "5\r\nabcde\r\n0\r\n", BODY},
      {chunked + "5\r\nabcde\r\n0\r\n\r\n", WHOLE},
      {chunked + "5\r\nabcde\r\n0\r\nTrailer: x\r\n\r\n", WHOLE},
      {chunked + "5\r\nabcde\r\n0\r\nTrailer: x\r\n", BODY},
      {chunked + "5\r\nabcdefg\r\n", WHOLE},
      {"POST /action/ HTTP/1.1\nContent-Length: 2\n\nab", WHOLE},
      {"POST /action/ HTTP/1.1\nTransfer-Encoding: chunked\n\n2\nab\n0\n", BODY},
      {"POST /action/ HTTP/1.1\nTransfer-Encoding: chunked\n\n2\nab\n0\n\n", WHOLE},
      {head + "X: " + std::string(9000, 'x'), WHOLE},
      {chunked + "zz\r\n", WHOLE},
      {chunked + "fffffffffffffffffffff\r\n", WHOLE},
      {chunked + "200000\r\n", WHOLE},
      {head + "Content-Length: 0\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n", BODY}};
  for (const auto& [received, stage] : cases) {
    EXPECT_EQ(TNA::ArrivalOf(received, 1 << 20).stage, stage) << received.substr(0, 80);
    // The same bytes a few at a time.
    TNA::RequestArrival arrival(1 << 20);
    // Follow is given everything received so far, not just the new bytes. Steps of three make the
    // cuts fall inside line ends, chunk sizes and header names, where a parser that resumes could
    // lose its place.
    for (size_t end = 0; end < received.size(); end += 3) arrival.Follow(received.substr(0, end));
    EXPECT_EQ(arrival.Follow(received).stage, stage) << received.substr(0, 80);
  }
  // The value is written with a capital C on purpose: it must match whatever its case.
  EXPECT_TRUE(TNA::ArrivalOf(head + "Expect: 100-Continue\r\nContent-Length: 5\r\n\r\n", 99).expectsContinue);
}

TEST(AutomationServer, DoesNotRunAtTheOrdinaryUserLevel) {
  const Client client;
  // A port is configured here, so the silence that follows cannot come from a missing setting.
  const LevelGame game({.settings = {{"automationPort", std::to_string(client.port)}}});
  EXPECT_FALSE(client.IsAlive());
}

TEST(AutomationServer, RunsEarlyEnoughToAnswerTheConsentDialog) {
  Client client;
  Game game(AutomatedGame::ListeningOn(client.port));
  // Client and game share this thread. Without frames run during the client's wait, the jobs it
  // waits for would not get their turn.
  client.whileWaiting = [&] { game.Frames(); };
  game.AllowError("Can not use Firebasere at LogEventToFirebase");
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("ConsentWorld/start"); }));
  // These clicks travel through the server, unlike a tap on the game itself, so they prove that it
  // already works while the dialog is up.
  for (const char* button : {"terms", "start"}) client.Click(client.Find("name", button));
  lobby::AwaitScene(game, "PlayScene");
  EXPECT_EQ(client.Ask("GetInterstitialZones"), kDone);
}

TEST(AutomationServer, RefusesWhatIsMalformedOversizedOrFromAWebPageAndServesTheNext) {
  AutomatedGame game;
  // The padding alone equals the largest body allowed, so the whole exceeds it by the length of
  // kHarmless.
  const std::string huge = kHarmless + std::string(TNA::HttpListener::kLargestBody, ' ');
  // A Host that merely begins with localhost, a second Host header and an Origin are each reason
  // enough to refuse, even where the Origin itself names localhost. The chunk size in the last
  // request is written in hexadecimal, as that framing demands.
  const std::string requests[] = {
      Client::Request("{"),
      Client::Request(Client::Body("Dance")),
      Client::Request(kHarmless, "", "/elsewhere"),
      Client::Request(kHarmless, "Host: localhost\r\nOrigin: http://localhost\r\n"),
      Client::Request(kHarmless, "Host: localhost.example.com:80\r\n"),
      Client::Request(kHarmless, "Host: localhost\r\nHost: page.example.com\r\n"),
      Client::Request(huge),
      "POST /action/ HTTP/1.1\r\n\r\n",
      fmt::format("POST /action/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                  huge.size(), huge)};
  for (const std::string& request : requests) {
    EXPECT_EQ(Client::ReplyIn(game.Exchange(request)), kRefused) << request.substr(0, 80);
    // Asked after every single refusal, so that a server left stuck is noticed right behind the
    // request that caused it.
    EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
  }
  EXPECT_TRUE(game.HasLogged("Server: unhandled action: Dance"));
  // This is not HTTP at all, so the answer is an HTTP error and not a Reply with a status of its
  // own.
  EXPECT_THAT(game.Exchange("nonsense\r\n\r\n"), HasSubstr("400"));

  // A client such as curl sends a form content type and an address with a port as Host; both must
  // pass. The body is one line of over 9000 bytes, which shows that the limit on the length of a
  // header line does not apply to it.
  const char* asCurlSends = "Host: 127.0.0.1:9\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  EXPECT_EQ(Client::ReplyIn(game.Exchange(Client::Request(kHarmless + std::string(9000, ' '), asCurlSends))),
            kDone);
}

// Each is answered, or refused, as soon as it is whole.
TEST(AutomationServer, AnswersEveryFramingOfAWholeRequestAtOnce) {
  AutomatedGame game;
  const std::string body = kHarmless, alive = "TNA Socket Server Ready";
  // Builds the same request with either line ending, and leaves out the closing chunk of size
  // zero. Each case adds that itself, with or without trailers.
  const auto chunked = [&](std::string_view end) {
    return fmt::format(
        "POST /action/ HTTP/1.1{0}Host: localhost{0}Transfer-Encoding: chunked{0}{0}{1:x}{0}{2}{0}", end,
        body.size(), body);
  };
  const std::pair<std::string, std::string> cases[] = {
      {fmt::format("POST /action/ HTTP/1.1\nHost: localhost\nContent-Length: {}\n\n{}", body.size(), body),
       "0"},
      {"GET /alive/ HTTP/1.1\nHost: localhost\n\n", alive},
      {chunked("\r\n") + "0\r\nChecked: yes\r\nAlso: this\r\n\r\n", "0"},
      {chunked("\n") + "0\n\n", "0"},
      {"BREW /alive/ HTTP/1.1\r\nHost: localhost\r\n\r\n", alive},
      {Client::Request(body, "Host: localhost\r\nX-Long: " + std::string(9000, 'x') + "\r\n"), "13"}};
  for (const auto& [request, expected] : cases) {
    // A server that misjudged the end of a request would sit out its time limit before it
    // answered. The bound of two seconds turns such a wait into a failure even if the answer is
    // right in the end.
    const auto asked = std::chrono::steady_clock::now();
    const std::string answer = game.Exchange(request);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(waited.count(), 2) << request.substr(0, 60);
    // The answer to /alive/ is plain text, so its chunks are joined and compared whole; for an
    // action the status is enough.
    const std::string reply =
        expected == alive ? text::Join(Client::Chunks(answer), "") : Client::ReplyIn(answer).status;
    EXPECT_EQ(reply, expected) << request.substr(0, 60) << "\n" << answer.substr(0, 200);
  }
  EXPECT_TRUE(game.HasLogged("Server: Refused a line over 8 KB"));
  EXPECT_THAT(game.Exchange("POST /action/ HTTP/2.0\r\nHost: localhost\r\n\r\n"),
              testing::StartsWith("HTTP/1.1 400 Bad Request"));
}

TEST(AutomationServer, OutlastsClientsThatHangUpOrTrickle) {
  AutomatedGame game;
  const std::string request = Client::Request(Client::Body("PageSource"));
  // The lengths stand for a client that leaves without a word, within the first line, five bytes
  // before the end, and after a whole request.
  for (const size_t length : {size_t{0}, size_t{10}, request.size() - 5, request.size()}) {
    // The connection is a temporary that ends with this statement. In the last round the server is
    // thus left with a long answer and nobody to read it.
    RawConnection(game.port).Send(request.substr(0, length));
    EXPECT_TRUE(game.IsAlive()) << length;
  }

  const RawConnection slow(game.port);
  slow.Send("POST /action/ HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n");
  // Every poll sends one more byte, so the client is never idle for long and a limit on silence
  // alone would not end it. Send yields false once the server has cut the connection.
  EXPECT_TRUE(Eventually([&] { return !slow.Send(" "); }, 30));
  EXPECT_TRUE(game.IsAlive());
}

TEST(AutomationServer, AnswersATesterAtOnceWhileManyClientsStaySilent) {
  AutomatedGame game;
  std::vector<std::unique_ptr<RawConnection>> silent;
  // The vector keeps all hundred sockets open until the test ends, and the clock starts only after
  // the last has connected.
  for (int count = 0; count < 100; ++count) silent.push_back(std::make_unique<RawConnection>(game.port));
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
  // Seconds; far below what a single silent client could once hold the server for.
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
  EXPECT_LT(waited.count(), 3);
}

// Far more clients than there are readers, each holding back the end of its request.
TEST(AutomationServer, AnswersAWholeRequestWhileManyClientsTrickle) {
  using namespace std::chrono_literals;
  AutomatedGame game;
  const std::string request = Client::Request(kHarmless);
  std::vector<std::unique_ptr<RawConnection>> tricklers(24);
  for (auto& trickler : tricklers) trickler = std::make_unique<RawConnection>(game.port);
  // Connects after all the tricklers, so it stands behind them if the server takes clients in
  // order.
  const RawConnection inTime(game.port);
  // A byte from each every half second, nearly to the end of the time allowed for a request; and from one,
  // a quarter of the request each second.
  const auto quarter = [&](size_t number) {
    // Rounds each boundary down, and each quarter starts where the one before it ended, so no byte
    // is lost or sent twice. A request of 10 bytes is cut at 0, 2, 5, 7 and 10, giving pieces of
    // 2, 3, 2 and 3.
    const auto at = [&](size_t end) { return end * request.size() / 4; };
    return request.substr(at(number), at(number + 1) - at(number));
  };
  auto trickling = std::async(std::launch::async, [&] {
    for (size_t sent = 0; sent < 10; ++sent) {
      for (const auto& trickler : tricklers) trickler->Send(request.substr(sent, 1));
      // Rounds are half a second apart, so rounds 0, 2, 4 and 6 send the quarters 0 to 3 at about
      // 0, 1, 2 and 3 seconds. The tricklers get ten bytes out in all and do not complete their
      // requests.
      if (sent % 2 == 0 && sent < 8) inTime.Send(quarter(sent / 2));
      std::this_thread::sleep_for(500ms);
    }
  });
  // By now the tricklers have each sent a few bytes and the other client about half of its
  // request, so the question below arrives in the thick of it.
  std::this_thread::sleep_for(1500ms);

  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
  EXPECT_LT(waited.count(), 1);

  // ReadAll blocks until the answer is there, and the answer needs frames, which only the loop
  // below provides.
  auto inTimeAnswer = std::async(std::launch::async, [&] { return inTime.ReadAll(); });
  ASSERT_TRUE(Eventually([&] {
    game.Frames();
    return inTimeAnswer.wait_for(0s) == std::future_status::ready;
  }));
  EXPECT_EQ(Client::ReplyIn(inTimeAnswer.get()), kDone);
  trickling.wait();
  // A client that ran out of time is told so with a refusal, and not merely disconnected. Refusals
  // need no frame, so this thread may block on them.
  for (const auto& trickler : tricklers) EXPECT_EQ(Client::ReplyIn(trickler->ReadAll()), kRefused);
}

// Lowers the limit of open descriptors for a while, and takes all that are left under it.
class DescriptorDrought {
 public:
  // Only the soft limit is lowered, since a process may raise that again up to the hard limit. The
  // cap of 4096 keeps the number of opens small, and the minimum avoids raising a limit that was
  // lower already. The loop ends when open returns -1. The limit covers the whole process, so the
  // server runs dry as well.
  DescriptorDrought() {
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit lowered = before;
    lowered.rlim_cur = std::min<rlim_t>(before.rlim_cur, 4096);
    setrlimit(RLIMIT_NOFILE, &lowered);
    for (int taken; (taken = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(taken);
  }
  // Also cleans up when an assertion leaves the test early. After an explicit Release the list is
  // empty, and the second call closes nothing.
  ~DescriptorDrought() {
    Release();
    setrlimit(RLIMIT_NOFILE, &before);
  }
  // Leaves one for the caller.
  void Spare() {
    // Needs at least one held descriptor, since back() of an empty vector is undefined.
    close(held.back());
    held.pop_back();
  }
  void Release() {
    for (const int taken : held) close(taken);
    // The numbers must be forgotten once closed: the system hands them out again, and a second
    // close would hit somebody else's file or socket.
    held.clear();
  }

 private:
  rlimit before{};
  std::vector<int> held;
};

TEST(AutomationServer, KeepsListeningWhileDescriptorsRunOutAndServesOnceThereAreSome) {
  using namespace std::chrono_literals;
  AutomatedGame game;
  DescriptorDrought drought;
  drought.Spare();
  // Takes the one spare descriptor for the client's end, so the server has none left to accept
  // with. The connection succeeds all the same, because the system completes it before the server
  // accepts it.
  const RawConnection waiting(game.port);
  waiting.Send(Client::Request(kHarmless));
  ASSERT_TRUE(Eventually([&] { return game.HasLogged("Too many open files"); }, 10));
  // Prolongs the shortage past the first failure, so the listener has to endure it and not just
  // survive one failed accept.
  std::this_thread::sleep_for(300ms);
  drought.Release();

  auto answer = std::async(std::launch::async, [&] { return waiting.ReadAll(); });
  ASSERT_TRUE(Eventually([&] {
    game.Frames();
    return answer.wait_for(0s) == std::future_status::ready;
  }));
  EXPECT_EQ(Client::ReplyIn(answer.get()), kDone);
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
}

TEST(AutomationServer, RefusesAtOnceWhoeverComesWhileTooManyWaitAndAnswersEveryClient) {
  AutomatedGame game;
  const std::string request = Client::Request(kHarmless);
  std::vector<std::future<std::string>> answers;
  for (int count = 0; count < 200; ++count) {
    // The tasks refer to locals declared before the vector. Futures from std::async wait for their
    // task when destroyed, so no task outlives what it uses, even if the test ends early.
    answers.push_back(std::async(std::launch::async, [&] {
      const RawConnection client(game.port);
      client.Send(request);
      return client.ReadAll();
    }));
  }
  // A wait of zero only peeks. It must not be asked of a future whose result has been taken, as
  // that is undefined.
  const auto isAnswered = [](const std::future<std::string>& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  const auto answered = [&] { return std::ranges::count_if(answers, isAnswered); };
  // No frame runs, so the first clients wait for their jobs; the rest must not wait for a frame.
  const auto waiting = static_cast<std::ptrdiff_t>(TNA::HttpListener::kMostWaiting);
  // Exactly the clients beyond the limit may be answered here: of 200, all but kMostWaiting. One
  // fewer would mean that a client hangs, one more that the limit was not used up.
  ASSERT_TRUE(Eventually([&] { return answered() == std::ssize(answers) - waiting; }));
  std::vector<std::string> refused;
  for (auto& answer : answers)
    if (isAnswered(answer)) refused.push_back(answer.get());
  EXPECT_THAT(refused, testing::Each(testing::ResultOf(&Client::ReplyIn, kRefused)));
  EXPECT_TRUE(game.HasLogged("Server: Too many clients wait"));

  ASSERT_TRUE(Eventually([&] {
    game.Frames();
    // Taking a result above made its future invalid, so those count as finished and valid() is
    // tested first. The same test then picks out the clients that are served.
    return std::ranges::all_of(answers, [&](auto& answer) { return !answer.valid() || isAnswered(answer); });
  }));
  std::vector<std::string> served;
  for (auto& answer : answers)
    if (answer.valid()) served.push_back(answer.get());
  EXPECT_THAT(served, testing::Each(testing::ResultOf(&Client::ReplyIn, kDone)));
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
}

// A client that has read its answer holds nothing, though it keeps its socket open.
TEST(AutomationServer, AnswersClientsOneAfterAnotherThatKeepTheirSocketsOpen) {
  AutomatedGame game;
  std::vector<std::unique_ptr<RawConnection>> clients;
  // Four more than may wait at once. If an answered client still held its place, the last ones
  // would be turned away and the log would say so.
  for (size_t count = 0; count < TNA::HttpListener::kMostWaiting + 4; ++count) {
    // The reference is to the connection itself and not to the pointer in the vector, so it stays
    // good when the vector grows.
    const RawConnection& client = *clients.emplace_back(std::make_unique<RawConnection>(game.port));
    client.Send(Client::Request(kHarmless));
    auto answer = std::async(std::launch::async, [&] { return client.ReadAll(); });
    ASSERT_TRUE(Eventually([&] {
      game.Frames();
      return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    EXPECT_EQ(Client::ReplyIn(answer.get()), kDone) << count;
  }
  EXPECT_FALSE(game.HasLogged("Server: Too many clients wait"));
}

TEST(AutomationServer, StreamsALongReplyInPiecesOfAThousandBytes) {
  AutomatedGame game;
  const std::string answer = game.Exchange(Client::Request(Client::Body("PageSource")));
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(answer, HasSubstr("Content-Type: application/json; charset=utf-8"));
  std::vector<std::string> chunks = Client::Chunks(answer);
  // The last piece holds the remainder and may be shorter, so it is dropped before the sizes are
  // compared. With three or more pieces, at least two are left to compare.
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
    // The log line proves that the job has begun, so the stop below interrupts a long press that
    // is under way and not a request still in the queue.
    ASSERT_TRUE(Eventually([&] {
      game.Frames();
      return game.HasLogged("Process.TNA::Requests::TouchLongClickElement");
    }));
    server.SetActive(false);
    // No frame runs after the stop, so this read returns only because stopping itself answers the
    // client.
    EXPECT_EQ(Client::ReplyIn(waiting.ReadAll()).status, "13");
  }
  EXPECT_TRUE(game.HasLogged("Server: Stopped TNA Server"));
  EXPECT_FALSE(game.IsAlive());

  server.SetActive(true);
  // Reaches the restarted server at the same port as before, so stopping must have let go of it.
  EXPECT_EQ(game.Ask("GetInterstitialZones"), kDone);
}

TEST(AutomationServer, LogsAPortInUseAndLeavesItToItsOwner) {
  AutomatedGame game;
  game.ExpectError("Server: Cannot listen on port");
  // A second server in the same process tries the port that the first one holds. It has to report
  // failure by its result, and the first must go on answering.
  EXPECT_FALSE(Object::Create("second").Add<TNA::Server>().AcceptConnections());
  EXPECT_TRUE(game.IsAlive());
}

}  // namespace
