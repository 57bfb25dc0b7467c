/*
 * Checks which game the cross promotion shows, when it goes away and which postbacks it sends.
 * PostbackServer records request targets on a thread of its own; Wire puts its address into the
 * settings before the game starts, and Await waits for the requests. Taps are judged by the pages
 * the device opened. The last test calls the sender directly to try what holds a postback back.
 */
#include "monetisation/crosspromotion/cross_promotion.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "core/navigation/scene.h"
#include "monetisation/crosspromotion/cross_promotion_manager.h"
#include "platform/core/platform.h"
#include "services/device/local_device.h"
#include "services/settings.h"
#include "support/platform.h"
#include "support/process.h"
#include "support/shop.h"

namespace {

using namespace testing;
using namespace lobby;

// The attribution service, on loopback.
class PostbackServer {
 public:
  PostbackServer() {
    server.Get(".*", [this](const httplib::Request& request, httplib::Response&) {
      const std::lock_guard lock(mutex);
      targets.push_back(request.target);
    });
    // The port is known once the socket is bound, so binding comes before the listening thread and
    // before Wire. Waiting for the server to run keeps the first postback from coming too early.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { server.listen_after_bind(); });
    EXPECT_TRUE(Eventually([this] { return server.is_running(); }));
  }
  // Ends the listening loop, without which joining the thread would wait for good.
  ~PostbackServer() { server.stop(); }

  GameSetup Wire(GameSetup setup) const {
    setup.settings["impressionUrl"] = fmt::format("http://127.0.0.1:{}/seen/", port);
    setup.settings["clickUrl"] = fmt::format("http://127.0.0.1:{}/tapped/", port);
    return setup;
  }

  // All requests so far, once there are that many.
  std::vector<std::string> Await(size_t count) {
    // Waits for at least this many but returns all of them, so that a surplus request already
    // received fails the caller's match.
    EXPECT_TRUE(Eventually([&] { return Targets().size() >= count; }, 10));
    return Targets();
  }

 private:
  std::vector<std::string> Targets() {
    const std::lock_guard lock(mutex);
    // Returns a copy made under the lock, as the server thread may append at any moment.
    return targets;
  }

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::vector<std::string> targets;
  // Declared last and so destroyed first: the thread is joined while the server, the mutex and the
  // list it uses still exist.
  std::jthread thread;
};

std::string ShownGame(Game& game) { return game.Get<CrossPromotion>("CrossPromotionManager").RepoName(); }

const std::vector<std::string>& OpenedPages() { return Game::Service<Device, LocalDevice>().OpenedUrls(); }

TEST(CrossPromotion, ShowsTheNextGameAtEachVisitAlsoAfterARestart) {
  // The stored index lies beyond the three games and must still lead to one of them.
  Game game = AtHome(ReturningPlayer([] { Prefs::SetInt("nextAnimatorIdx", 5); }));
  EXPECT_EQ(ShownGame(game), "tidedash");
  // Refresh keeps the game of this visit; in the lineup it moves on.
  CrossPromotionManager::Instance()->Refresh();
  EXPECT_EQ(ShownGame(game), "tidedash");
  for (const char* next : {"jinglebop", "kelpcafe", "tidedash"}) {
    // Killing the game leaves no orderly end, so the next index must have been stored before.
    game.KillAndRestart();
    AwaitScene(game, "MainScene");
    EXPECT_EQ(ShownGame(game), next);
  }
}

TEST(CrossPromotion, GoesWithTheHomeScreenAfterAPurchaseAndStaysAway) {
  Game game = AtHome();
  shop::OpenPopup(game, "StorePopup");
  EXPECT_FALSE(game.CanTap("CrossPromotionManager/promotion"));
  shop::Purchase(game, "StorePopup/adsfree");
  game.Tap("StorePopup/close");
  for (const char* scene : {"PackageScene", "MainScene"}) {
    AwaitNoPopup(game);
    Scene::ChangeTo(scene);
    AwaitScene(game, scene);
    EXPECT_FALSE(game.IsShown("CrossPromotionManager/promotion"));
  }
}

TEST(CrossPromotion, ReportsOneImpressionAndOneClickForADoubleTap) {
  PostbackServer server;
  Game game = AtHome(server.Wire(ReturningPlayer()));
  // The point is taken once and reused, so the second tap falls on the same spot whatever the
  // first one has changed.
  const Vec2 icon = game.ScreenPointOf(game.Get("CrossPromotionManager/promotion"));
  game.PressAt(icon);
  game.MoveTo(icon + Vec2(200, 0), 0.1);
  game.Release();
  game.Wait(1);
  EXPECT_THAT(OpenedPages(), IsEmpty()) << "released outside";

  game.TapAt(icon);
  game.TapAt(icon);
  game.Wait(1);
  EXPECT_THAT(OpenedPages(), SizeIs(1));
  const std::string query =
      "&af_siteid=com.tarnwick.cardmere&af_ad=tidedash-icon&pid=tarnwick&af_cost_model=CPI"
      "&af_cost_currency=USD&af_cost_value=0.0&c=MainScene";
  // Impression and click travel separately and may arrive in either order. They share the query,
  // but the impression also carries an idfa, whose value is left open here.
  EXPECT_THAT(server.Await(2),
              UnorderedElementsAre(AllOf(StartsWith("/seen/com.tarnwick.tidedash?&idfa="), EndsWith(query)),
                                   "/tapped/com.tarnwick.tidedash?" + query));
}

TEST(CrossPromotion, TheLineupShowsAllGamesAndStartsTwoFurtherNextTime) {
  Game game = AtHome();
  CrossPromotionManager& manager = *CrossPromotionManager::Instance();
  manager.Show("Lineup", CP_Mode::LINEUP);
  game.Frames(2);
  EXPECT_THAT(manager.GetObject().GetAllInChildren<CrossPromotion>(),
              AllOf(SizeIs(3), Each(Property(&CrossPromotion::IsImpressed, true))));
  EXPECT_EQ(ShownGame(game), "tidedash");
  // The visits go from tidedash to jinglebop to kelpcafe, so two further is kelpcafe.
  manager.Refresh();
  EXPECT_EQ(ShownGame(game), "kelpcafe");
  game.Tap("CrossPromotionLineupFrame");
  game.Wait(1);
  EXPECT_THAT(OpenedPages(), SizeIs(1));
}

TEST(Postbacks, AreEscapedAndNeedAllKeysANetworkAndConsent) {
  PostbackServer server;
  Game game = GameWithPlatform(server.Wire({.settings = {{"country", "DE"}}}));
  const auto click = [](const char* zone) {
    // A numeric appid gets the prefix id, and the foreign pid is replaced by the network's own.
    PostbackParameters ps{
        {{"appid", "123"}, {"pid", "other"}, {"af_siteid", "s"}, {"af_ad", "a"}, {"af_cost_value", "0"}}};
    if (zone) ps.Set("c", zone);
    AppsFlyerCustomSender::SendCPClickEvent(ps);
  };
  // Without consent, without the key c and offline, nothing may be sent. Each attempt lifts one
  // obstacle, so the last click is the single request, with its blank and ampersand escaped.
  click("unconsented");
  Tarnwick::Platform::SetTOSAgreed(true);
  click(nullptr);
  Settings::Current().online = false;
  click("offline");
  Settings::Current().online = true;
  click("a b&c");
  EXPECT_THAT(server.Await(1),
              ElementsAre("/tapped/id123?&pid=tarnwick&af_siteid=s&af_ad=a&af_cost_value=0&c=a+b%26c"
                          "&af_cost_model=CPI&af_cost_currency=USD"));
}

}  // namespace
