#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "services/socialnetwork/social_network.h"
#include "social/poster/boaster.h"
#include "support/events.h"
#include "support/platform.h"

using namespace testing;
using Tarnwick::SocialAPI::Boaster;

namespace {

// Answers each path with a prepared result, and never where it has none.
struct ScriptedNetwork : SocialNetwork {
  bool IsLoggedIn() const override { return true; }
  void LogInWithPublishPermissions(std::vector<std::string>, Answer answer) override {
    Reply("login", answer);
  }
  void Request(const std::string& path, Method, std::vector<FormField>, Answer answer) override {
    Reply(path, answer);
  }
  void FeedShare(FeedStory, Answer answer) override { Reply("feed", answer); }

  void Reply(const std::string& path, const Answer& answer) {
    if (results.contains(path)) engine::Application::Post(std::bind(answer, results[path]));
  }

  std::map<std::string, Result> results{
      {"/me/permissions", {R"({"data":[{"permission":"publish_actions"}]})"}}};
};

struct Poster : Test {
  Boaster::Callback Note() {
    return [this](bool isSuccess) { answer = isSuccess; };
  }
  bool Answer() {
    EXPECT_TRUE(game.WaitUntil([this] { return answer.has_value(); }, 40));
    return std::exchange(answer, std::nullopt).value();
  }

  Game game = GameWithPlatform();
  Boaster::Image image{"shot", std::make_shared<engine::Texture>(2, 2, kWhite)};
  std::optional<bool> answer;
};

TEST_F(Poster, PublishesWhatThePlayerAllows) {
  Boaster::FacebookLikePage("https://a.test/", Note());
  game.Tap("SocialNetworkLogin/cancel");
  EXPECT_FALSE(Answer());

  Boaster::FacebookPost("Unsaid", "", Note());
  game.Tap("SocialNetworkLogin/accept");
  game.Tap("SocialNetworkShare/cancel");
  EXPECT_FALSE(Answer());

  Boaster::FacebookPost("Three stars!", "", Note());
  game.Tap("SocialNetworkShare/accept");
  EXPECT_TRUE(Answer());
  Boaster::FacebookPostImage(image, "Look", Note());
  EXPECT_TRUE(Answer());
  Boaster::FacebookLikePage("https://a.test/", Note());
  EXPECT_TRUE(Answer());

  const auto outbox = ReadEvents(game, "outbox.jsonl");
  ASSERT_THAT(outbox, SizeIs(3));
  EXPECT_EQ(outbox[0].params.at("message"), "Three stars!");
  EXPECT_THAT(engine::files::Read(game.DataDir() / outbox[1].params.at("image")),
              Optional(StartsWith("\x89PNG")));
  EXPECT_EQ(outbox[2].params.at("object"), "https://a.test/");
}

TEST_F(Poster, RefusalsFailuresAndSilenceAnswerFalse) {
  auto& network = Services::Provide<SocialNetwork, ScriptedNetwork>();
  for (const auto& [result, isReady] : {std::pair{R"({"cancelled":true})", false},
                                        {R"({"is_logged_in":false})", false},
                                        {R"({"is_logged_in":true,"access_token":"hush"})", true}}) {
    network.results["login"] = {result};
    Boaster::FacebookReadyToPublish(Note());
    EXPECT_EQ(Answer(), isReady) << result;
  }
  EXPECT_FALSE(game.HasLogged("hush"));

  Boaster::FacebookLikePage("unanswered", Note());
  EXPECT_FALSE(Answer());
  network.results["/me/og.likes"] = {.error = "refused"};
  Boaster::FacebookLikePage("refused", Note());
  EXPECT_FALSE(Answer());
  for (const SocialNetwork::Result& result : {SocialNetwork::Result{"{}"}, {.error = "refused"}}) {
    network.results["me/photos"] = result;
    Boaster::FacebookPostImage(image, "Look", Note());
    EXPECT_FALSE(Answer());
  }
}

}  // namespace
