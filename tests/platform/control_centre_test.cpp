/*
 * Runs the game against a local HTTP server and checks how encrypted replies are fetched,
 * decrypted and turned into a user level or gift alerts. The fixture records each request and
 * answers with whatever handler is set at that moment, so a test first sets the reply, then
 * triggers a request, then runs frames until the download flag clears. Gifts are judged by the
 * alert, the wallet count and the preference key named after the gift's id. The cipher is checked
 * against the openssl command, so an error shared by the game's encryption and decryption can't
 * hide.
 */
#include "platform/controlcentre/control_center.h"

#include "engine/storage/files.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/inventory_item.h"
#include "monetisation/store/wallet.h"
#include "platform/controlcentre/encryptor.h"
#include "platform/controlcentre/game_keys.h"
#include "platform/core/context.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "services/http/curl_http_client.h"
#include "services/http/url_escape.h"
#include "support/level_game.h"
#include "support/listening.h"
#include "support/platform.h"

using namespace testing;
using namespace Tarnwick;

namespace {

constexpr const char* kKey = "0123456789abcdef";
// The bytes of kKey in hex ('0' is 30, 'f' is 66), since openssl takes -K and -iv in that form.
// Change both together.
constexpr const char* kKeyInHex = "30313233343536373839616263646566";
constexpr int kLoggingLevel = Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL;

// The `openssl` command as the other side of the exchange. For ASCII its padding is the game's.
std::string Openssl(std::string_view options, std::string_view input) {
  // The leading :: is needed because the using directive also brings in gtest's function
  // testing::TempDir.
  const ::TempDir folder;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns a
  // string. After a failure the caller gets "" or whatever was written.
  EXPECT_TRUE(engine::files::Replace(folder / "in", input));
  const std::string command =
      fmt::format("openssl enc -aes-128-cbc -a -A {0} -K {1} -iv {1} -in '{2}/in' -out '{2}/out'", options,
                  kKeyInHex, folder.Path().string());
  EXPECT_EQ(std::system(command.c_str()), 0);
  return engine::files::Read(folder / "out").value_or("");
}

// The key doubles as the initialisation vector, as in the openssl command, so equal text gives
// equal ciphertext and whole requests can be compared.
std::string Sealed(std::string_view json) { return Encryptor::Encrypt(json, kKey, kKey); }

// The arguments go into the JSON unescaped, which lets a test pass an escape sequence inside an
// id. Amounts are sent as strings.
std::string Gift(std::string_view idx, std::string_view item, std::string_view amount) {
  return Sealed(fmt::format(R"({{"message":[{{"idx":"{}","title":"Hi","item":"{}","amount":"{}"}}]}})", idx,
                            item, amount));
}

// Shortens the timeout of each request to 0.2 seconds and leaves the rest to the real client, so
// the timeout path runs without a long wait.
class ImpatientClient final : public HttpClient {
  void Send(HttpRequest request, Callback done) override {
    request.timeoutSeconds = 0.2f;
    client.Send(std::move(request), std::move(done));
  }
  CurlHttpClient client;
};

struct ControlCentre : Test {
  ControlCentre() {
    server.Get("/api/v1/profile", [this](const httplib::Request& request, httplib::Response& reply) {
      std::unique_lock lock(mutex);
      // The target is kept as sent, query included and still escaped, so tests can compare the
      // exact wire form.
      targets.push_back(request.target);
      // Copied under the lock and called after it is released. A handler that blocks would
      // otherwise hold up Serve and Requests on the test's thread.
      const httplib::Server::Handler serve = handler;
      lock.unlock();
      serve(request, reply);
    });
    site.emplace(server);
  }

  void Serve(httplib::Server::Handler value) {
    const std::lock_guard lock(mutex);
    handler = std::move(value);
  }
  void Serve(std::string body) {
    // The body is captured by value because the handler outlives this call.
    Serve([body](const auto&, auto& reply) { reply.set_content(body, "text/plain"); });
  }
  std::vector<std::string> Requests() {
    const std::lock_guard lock(mutex);
    return targets;
  }

  GameSetup Configured(std::string country = "US") const {
    return {
        .settings = {{"controlCentreUrl", site->Url("/")}, {"controlCentreKey", kKey}, {"country", country}},
        .storesForeignKeys = true};
  }

  // Runs frames until no download is in progress, then two more. With no request under way it
  // returns after the first polled frame, so it also suits tests where nothing is sent. A failed
  // ASSERT leaves only this helper, not the test.
  static void AwaitReply(Game& game) {
    ASSERT_TRUE(Eventually([&] {
      game.Frames();
      return !*ControlCenter::isDataDownLoading;
    }));
    game.Frames(2);
  }
  void Ask(Game& game, std::string body) {
    // The reply has to be in place before the request starts, or the previous handler might answer
    // it.
    Serve(std::move(body));
    ControlCenter::GetControlCenterInfo();
    AwaitReply(game);
  }
  static void Accept(Game& game) {
    game.Tap("NativeAlert/positive");
    game.Frames(5);
  }

  std::mutex mutex;
  std::vector<std::string> targets;
  httplib::Server::Handler handler = [](const auto&, auto& reply) {
    reply.set_content(Sealed("{}"), "text/plain");
  };
  httplib::Server server;
  // Declared last and so destroyed first, while the server, the handler and the mutex it depends
  // on still exist.
  std::optional<Listening> site;
};

TEST_F(ControlCentre, SpeaksTheWireFormatAppliesTheLevelAndLogsNoSecret) {
  // The newline after the base64 text must not disturb decryption. The word "hush" is a marker: if
  // it turns up in the log, decrypted content has leaked there.
  Serve(Openssl("-e", fmt::format(R"({{"protocolVer":"hush","userLv":{}}})", kLoggingLevel)) + "\n");
  Game game = GameWithPlatform(Configured());
  AwaitReply(game);
  EXPECT_EQ(Profile::UserLv(), kLoggingLevel);

  const std::string plain = fmt::format(
      "protocolVer=2.1&appId=cardmere&UUID={}&aid={}&it={}&iv={}&cv={}&country=US&platform=go&device=phone",
      Profile::UUID(), Profile::ADID(), Profile::InstallTimeStr(), Profile::InstallVersion(),
      Profile::CurrentVersion());
  // Encrypting the expected query with openssl and comparing the whole target checks field order,
  // padding and URL escaping in one go.
  const std::string parameter = EscapeUrl(text::Trim(Openssl("-e", plain)));
  EXPECT_THAT(Requests(), ElementsAre("/api/v1/profile?data=" + parameter));

  game.Minimise();
  // Returning from the background already starts a request, so this call must be ignored while
  // that one runs: two requests in all, not three.
  ControlCenter::GetControlCenterInfo();
  AwaitReply(game);
  EXPECT_THAT(Requests(), SizeIs(2));
  // Shows that local logging is on; without it the checks for absent secrets below would prove
  // nothing.
  EXPECT_TRUE(game.HasLogged("TarnwickRequest.decrypted"));
  for (const std::string& secret : {parameter.substr(0, 20), std::string(kKey), std::string("hush")}) {
    EXPECT_FALSE(game.HasLogged(secret)) << secret;
  }
}

TEST_F(ControlCentre, AGiftComesBackUntilAcceptedAndIsPaidOnce) {
  // Title and description arrive URL-escaped: "For+you" is shown as "For you" and "Thanks%21" as
  // "Thanks!". Item and amount are added on a line of their own.
  Serve(Sealed(
      R"({"message":[{"idx":"g1","title":"For+you","desc":"Thanks%21","item":"hammer","amount":"3"}]})"));
  Game game = GameWithPlatform(Configured());
  AwaitReply(game);
  EXPECT_EQ(game.TextOf("NativeAlert/title"), "For you");
  EXPECT_EQ(game.TextOf("NativeAlert/message"), "Thanks!\nHammer x 3");
  // The back key declines the gift, so nothing is paid and its id stays open for the next reply.
  game.Back();
  game.Frames(5);
  EXPECT_EQ(Wallet::GetItemCount("hammer"), 0);

  game.Minimise();
  AwaitReply(game);
  Accept(game);
  // The server still offers g1 after the kill, so both the payment and the record of the id must
  // have been stored by then. The third request brings no alert and the count stays at 3.
  game.KillAndRestart();
  StartPlatform(game);
  AwaitReply(game);
  EXPECT_THAT(Requests(), SizeIs(3));
  EXPECT_FALSE(game.IsShown("NativeAlert"));
  EXPECT_EQ(Wallet::GetItemCount("hammer"), 3);
}

TEST_F(ControlCentre, GiftCoinsShowOnTheCounterAtOnce) {
  LevelGame game(Tower({5, 6, 7}), {.openRank = 4}, Configured());
  AwaitReply(game);
  const int coins = Wallet::GetItemCount("coin");
  Ask(game, Gift("coins", "coin", "777"));
  Accept(game);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("PlayScene/coins"), text::Thousands(coins + 777));
}

TEST_F(ControlCentre, PackagesMultiplyAndBadAmountsGrantNothing) {
  Game game = GameWithPlatform(Configured());
  AwaitReply(game);
  auto& catalogue = *Context::DizudIzuv();
  // The item kit_pkg stands for the shop item kit, whose rewards are multiplied by the amount: 2
  // packages give 2 waves and 2000 coins, the baseline for the checks in the loop.
  catalogue.shopItems.push_back({.id = "kit", .rewards = {{"wave", 1}, {"coin", 1000}}});
  catalogue.inventoryItems.emplace_back().id = "kit_pkg";
  const int coins = Wallet::GetItemCount("coin");
  Ask(game, Gift("kit", "kit_pkg", "2"));
  Accept(game);

  for (const char* error : {"amount is Zero", "does not fit", "not a 32-bit number", "item not found"}) {
    game.ExpectError(error);
  }
  // 2147483646 fits 32 bits but not on top of the coins already held, and 2147483648 is one above
  // the largest 32-bit int. For the package, 4294968 x 1000 is 4294968000, which would wrap to a
  // harmless-looking 704 in 32 bits.
  const std::pair<const char*, const char*> bad[] = {
      {"coin", "-500"}, {"coin", "0"},          {"coin", "2147483646"}, {"coin", "2147483648"},
      {"coin", "many"}, {"kit_pkg", "4294968"}, {"pearl", "1"}};
  for (const auto& [item, amount] : bad) {
    // Item and amount together form the id, such as "coin-500", so no case is skipped as already
    // taken.
    Ask(game, Gift(fmt::format("{}{}", item, amount), item, amount));
    // Some of these gifts are refused before an alert appears and others only on acceptance; both
    // ways must end with an unchanged wallet and no stored id.
    if (game.IsShown("NativeAlert")) Accept(game);
    EXPECT_EQ(Wallet::GetItemCount("coin"), coins + 2000) << amount;
    EXPECT_EQ(Wallet::GetItemCount("wave"), 2) << amount;
    EXPECT_FALSE(Prefs::HasKey(fmt::format("{}{}", item, amount))) << amount;
  }
}

TEST_F(ControlCentre, AGiftTooLargeForTheWalletComesBackUntilItFits) {
  Game game = GameWithPlatform(Configured());
  AwaitReply(game);
  game.ExpectError("does not fit");
  const int coins = Wallet::GetItemCount("coin");
  // Exactly enough to reach kInfiniteCount, which a gift may not do. With one coin spent the same
  // gift ends at kInfiniteCount - 1 and is paid.
  const std::string gift = Gift("hoard", "coin", std::to_string(kInfiniteCount - coins));
  Ask(game, gift);
  Accept(game);
  EXPECT_EQ(Wallet::GetItemCount("coin"), coins);

  Wallet::Use("coin", 1);
  Ask(game, gift);
  Accept(game);
  EXPECT_EQ(Wallet::GetItemCount("coin"), kInfiniteCount - 1);
  // Once paid, the id is recorded and the same reply shows nothing.
  Ask(game, gift);
  EXPECT_FALSE(game.IsShown("NativeAlert"));
}

TEST_F(ControlCentre, GameMoneyThatTheCatalogueLacksIsNeitherShownNorPutAway) {
  Game game = GameWithPlatform(Configured());
  AwaitReply(game);
  game.ExpectError("item not found gamemoney");
  const int coins = Wallet::GetItemCount("coin");
  Ask(game, Gift("money", "gamemoney", "5"));
  EXPECT_FALSE(game.IsShown("NativeAlert"));
  // The id must stay unrecorded, or the gift would be lost should the catalogue gain the item
  // later.
  EXPECT_FALSE(Prefs::HasKey("money"));
  EXPECT_EQ(Wallet::GetItemCount("coin"), coins);
}

TEST_F(ControlCentre, BadRepliesLeavePlayAndTheSaveAlone) {
  LevelGame game(Tower({5, 6, 7}), {.openRank = 4}, Configured());
  AwaitReply(game);
  // Taken after the first reply has settled, so later differences come from the bad replies alone.
  const std::vector<std::string> keys = Prefs::Keys();
  const std::string wallet = Prefs::GetString("wallet_inventory");
  for (const char* error :
       {"decrypt Fail", "JsonDeserializationException", "json parse fail", "item or desc is null"}) {
    game.ExpectError(error);
  }

  // Cut to 28 characters it decodes to 21 bytes, no whole number of blocks; cut to 64 it gives 48
  // bytes, three whole blocks with the end gone. Further down, 4294967303 is 2^32 + 7 and would
  // pass for level 7 if cut to 32 bits. Accepted ids become preference keys, so ids equal to the
  // game's own keys must be refused, even with a NUL character appended.
  const std::string gift = Gift("g", "coin", "1");
  for (const std::string& body :
       {std::string(), std::string("<html>"), gift.substr(0, 28), gift.substr(0, 64),
        std::string(1 << 20, 'A'), Sealed(R"({"userLv":7,"hush)"), Sealed("null"),
        Sealed(R"({"userLv":1e999})"), Sealed(std::string(50000, '[') + std::string(50000, ']')),
        Sealed(R"({"userLv":"7","message":{"idx":"a","desc":"b"}})"),
        Sealed(R"({"userLv":4294967303,"message":[null,7,{"idx":3,"desc":"a"},{"idx":"a","item":[]}]})"),
        Gift("", "coin", "1"), Gift("wallet_inventory", "coin", "1"), Gift("GDPR_Agreed", "coin", "1"),
        Gift("packs.9.levels.2", "coin", "1"), Gift("wallet_inventory\\u0000", "coin", "1")}) {
    Ask(game, body);
    EXPECT_FALSE(game.IsShown("NativeAlert")) << body.substr(0, 80);
  }

  Serve([](const auto&, auto& reply) {
    // Announces 99 bytes, sends 3 and breaks off, so the client sees a body that ends early.
    reply.set_content_provider(99, "text/plain", [](size_t, size_t, auto& sink) {
      sink.write("abc", 3);
      return false;
    });
  });
  game.Minimise();
  AwaitReply(game);
  // This gift is well formed and is shown, but its 100000 characters must be cut before they reach
  // the alert.
  Ask(game, Sealed(R"({"message":[{"idx":"long","desc":")" + std::string(100000, 'a') + R"("}]})"));
  EXPECT_THAT(game.TextOf("NativeAlert/message"), SizeIs(Lt(1000)));
  game.Back();
  EXPECT_FALSE(game.HasLogged("hush"));
  EXPECT_EQ(Profile::UserLv(), Profile::DEFAULT_USER_LV);
  EXPECT_EQ(Prefs::GetString("wallet_inventory"), wallet);
  for (const std::string& key : Prefs::Keys()) EXPECT_TRUE(IsGameKey(key)) << key;
  EXPECT_THAT(Prefs::Keys(),
              AllOf(IsSupersetOf(keys), Not(Contains("GDPR_Agreed")), Not(Contains("packs.9.levels.2"))));
}

TEST_F(ControlCentre, PlayGoesOnWhileTheServerIsSilentAndATimeoutEndsTheRequest) {
  std::atomic<bool> isReleased = false;
  // The flag is set before the site closes so that a handler still polling can finish. Closing the
  // site here rather than in the fixture's destructor matters because the handler refers to the
  // local flag.
  const OnScopeExit release([&] {
    isReleased = true;
    site.reset();
  });
  Serve([&](const auto&, auto&) { EXPECT_TRUE(Eventually([&] { return isReleased.load(); })); });
  GameSetup setup = Configured();
  setup.prepare = [] { Services::Provide<HttpClient, ImpatientClient>(); };
  LevelGame game(Tower({5, 6, 7}), {.openRank = 4}, setup);
  ControlCenter::GetControlCenterInfo();
  // Play must respond while the request hangs: taking the 5 uncovers the 6.
  game.TapCard(5);
  EXPECT_THAT(game.UncoveredRanks(), ElementsAre(6));
  AwaitReply(game);
  EXPECT_TRUE(game.HasLogged("request.error : Timeout"));
}

TEST_F(ControlCentre, NothingIsSentFromTheEuWithoutAKeyOrToAnUntrustedServer) {
  const Certificate certificate;
  httplib::SSLServer impostor(certificate.file.c_str(), certificate.key.c_str());
  // Reaching this handler means the client completed the TLS handshake despite the certificate,
  // which is itself the failure.
  impostor.Get(".*", [](const auto&, auto&) { ADD_FAILURE() << "The request was sent"; });
  const Listening impostorSite(impostor);

  GameSetup european = Configured("DE"), keyless = Configured(), untrusted = Configured();
  // TOS_Agreed alone must not open the way for a German player.
  european.prepare = [] { Prefs::SetInt("TOS_Agreed", 1); };
  keyless.settings.erase("controlCentreKey");
  untrusted.settings["controlCentreUrl"] = impostorSite.Url("", "https");
  for (const GameSetup& setup : {european, keyless, untrusted}) {
    Game game = GameWithPlatform(setup);
    AwaitReply(game);
    // The loop works on copies, so the setup is recognised by its settings. Only the https case
    // may mention the certificate.
    EXPECT_EQ(game.HasLogged("certificate"), setup.settings == untrusted.settings);
  }
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST(Cipher, PadsByCharactersAndRefusesWhatIsDamaged) {
  Game game({.boots = false});
  // 10 characters fill one 16-byte block, which is 24 characters in base64.
  EXPECT_THAT(Sealed("ten chars!"), SizeIs(24));
  // A text of exactly 16 characters gains a full block of padding, which openssl removes again.
  EXPECT_EQ(Openssl("-d", Sealed("sixteen letters!")), "sixteen letters!");
  // 15 characters but 16 bytes, as ñ takes two. Counting characters gives one padding byte of
  // value 1, making 17 bytes, and zeros fill up to 32.
  const std::string accented = "fifteen señores", padded = accented + '\1' + std::string(15, '\0');
  EXPECT_EQ(Openssl("-d -nopad", Sealed(accented)), padded);
  game.ExpectError("no multiple of 16");
  // The last byte is 0, which is no valid padding length, so the text comes back with its padding
  // still attached.
  EXPECT_EQ(Encryptor::Decrypt(Sealed(accented), kKey, kKey), padded);

  // "AAAA" decodes to 3 bytes, less than a block. The two texts encrypted with -nopad fill exactly
  // 16 bytes: one ends in 0x11, a padding length of 17, and the other has valid padding but leaves
  // 0xff, which is not UTF-8.
  for (const std::string& damaged :
       {std::string(), std::string("not base64!"), std::string("AAAA"),
        Openssl("-e -nopad", "fifteen letters\x11"), Openssl("-e -nopad", "fourteen bytes\xff\1")}) {
    EXPECT_THROW(Encryptor::Decrypt(damaged, kKey, kKey), Encryptor::Failure) << damaged;
  }
  // Each character is XORed with the key before base64: 'a' (0x61) with a space (0x20) gives 'A'
  // (0x41), so "abc" becomes "ABC". The one-character key is reused along the text.
  EXPECT_EQ(Encryptor::EncodeWithKey("abc", " "), "QUJD");
}

}  // namespace
