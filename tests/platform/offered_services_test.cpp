/*
 * Covers services built on published data: push messages, the level-data download, help pages,
 * campaign attribution and relative dates. Tests write files into the game's data folder as the
 * local services' input, let time or frames pass, and then look at the wallet, the preferences,
 * the opened addresses or the user properties. Much of the input is deliberately bad and has to
 * leave the earlier state in place.
 */
#include <unistd.h>

#include "engine/storage/files.h"
#include "monetisation/store/wallet.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/services/push.h"
#include "platform/services/remote_config_data_model.h"
#include "platform/services/share.h"
#include "platform/tools/date_time_helper.h"
#include "services/analytics/local_analytics.h"
#include "services/device/local_device.h"
#include "services/remote_config/local_remote_config.h"
#include "services/settings.h"
#include "social/attribution/apps_flyer_manager.h"
#include "social/attribution/apps_flyer_tracker_callbacks.h"
#include "support/platform.h"

using namespace testing;
using Tarnwick::DateTimeHelper, Tarnwick::Wallet, TNCommon::Push, TNCommon::Share;

namespace {

void Publish(std::string_view name, std::string_view content) {
  // Push files are delivered only when others can't write to the folders above them, so files are
  // created with access for the owner alone.
  ASSERT_TRUE(
      engine::files::Replace(Settings::Current().dataDir / name, content, engine::files::Access::OWNER_ONLY));
}

std::string UserProperty(const std::string& name) {
  // at() throws for a property that was never set, so a property that is absent fails the test
  // instead of reading as empty.
  return Game::Service<Analytics, LocalAnalytics>().User().at(name);
}

TEST(PushMessages, GiftsAndNoticesWaitTheirTurnAndBadOnesAreDropped) {
  Game game = GameWithPlatform();
  // Files 1 to 4 must be dropped: no title, an id that is one of the game's own keys, a foreign
  // topic and broken JSON. If the first were paid, the wave count would end at 11 rather than 2.
  Publish("push/1.json", R"({"data":{"desc":"No title","item":"wave","amount":"9"}})");
  Publish("push/2.json", R"({"data":{"idx":"TOS_Agreed","title":"a","desc":"b"}})");
  Publish("push/3.json", R"({"topic":"other","notification":{"title":"a","body":"b"}})");
  Publish("push/4.json", "{");
  Publish("push/5.json", R"({"data":{"idx":"p1","title":"Gift","desc":"","item":"wave","amount":"2"}})");
  Publish("push/6.json", R"({"notification":{"title":"News","body":"Hello"}})");
  for (const char* expected : {"Wave x 2", "Hello"}) {
    // The notice waits until the gift's alert has been answered, so each expected text is awaited
    // and dismissed before the next.
    game.Wait(10);
    EXPECT_EQ(game.TextOf("NativeAlert/message"), expected);
    game.Tap("NativeAlert/positive");
  }
  game.Wait(5);
  EXPECT_FALSE(game.IsShown("NativeAlert"));
  EXPECT_EQ(Wallet::GetItemCount("wave"), 2);
  EXPECT_THAT(Prefs::Keys(), AllOf(IsSupersetOf({"p1", "fbmessage"}), Not(Contains("TOS_Agreed"))));
}

TEST(PushMessages, AScreenGetsOnlySoundGiftRecords) {
  Game game = GameWithPlatform();
  const Tracked screen;
  // With a handler registered, gift records go to the screen directly and need neither title nor
  // id, unlike those shown as alerts.
  Push::AddMessageHandler(screen, Push::ProcessGainItem);
  EXPECT_EQ(UserProperty("noti"), "0");
  EXPECT_EQ(Prefs::GetInt("push_noti", -1), 0);

  game.ExpectError("Message is wrong format");
  // Naming std::array in the first row fixes the element type for the other rows. The amount
  // 2147483648 is one more than a 32-bit int can hold.
  for (const auto [item, amount, error] : {std::array{"pearl", "1", "itemKey is wrong"},
                                           {"wave", "five", "value _ wrong format"},
                                           {"wave", "2147483648", "overflow"},
                                           {"wave", "0", "amount <= 0"}}) {
    game.ExpectError(error);
    Push::ProcessMessageData({{"item", item}, {"amount", amount}});
  }
  Publish("push/1.json", R"({"data":{"item":"wave","amount":"5"}})");
  game.Wait(2);
  // Only the published 5 counts, so none of the bad records before it granted anything.
  EXPECT_EQ(Wallet::GetItemCount("wave"), 5);
}

TEST(PushMessages, OnlyThePlayersOwnFilesInFoldersThatOnlyThePlayerMayWriteAreDelivered) {
  namespace fs = std::filesystem;
  using enum fs::perms;
  Game game = GameWithPlatform();
  const Tracked screen;
  Push::AddMessageHandler(screen, Push::ProcessGainItem);
  const fs::path folder = game.DataDir() / "push";
  // Kept so that each round can put the folder back as it was.
  const fs::perms dataFolderPermissions = fs::status(game.DataDir()).permissions();
  // Each case changes one thing about an otherwise good message, so a refusal can be traced to
  // that change. The first changes nothing and proves that delivery works.
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"its own", [](const fs::path&) {}},
      {"in a folder that anyone may write", [&](const fs::path&) { fs::permissions(folder, all); }},
      {"below a folder that anyone may write",
       [&](const fs::path&) { fs::permissions(game.DataDir(), others_write, fs::perm_options::add); }},
      {"of another user", [](const fs::path& file) { ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0); }}};
  for (const auto& [name, arrange] : cases) {
    // Only root may give a file to another user, so an ordinary account skips this case.
    if (std::string_view(name) == "of another user" && geteuid() != 0) continue;
    Publish("push/1.json", R"({"data":{"item":"wave","amount":"1"}})");
    arrange(folder / "1.json");
    const int before = Wallet::GetItemCount("wave");
    game.Wait(2);
    // The file is removed whether or not it was delivered, so a refused message can't come back
    // later.
    EXPECT_FALSE(fs::exists(folder / "1.json")) << name;
    EXPECT_EQ(Wallet::GetItemCount("wave") - before, std::string_view(name) == "its own" ? 1 : 0) << name;
    // Without this reset a later case could be refused for the reason of the one before.
    fs::permissions(folder, owner_all);
    fs::permissions(game.DataDir(), dataFolderPermissions);
  }
}

TEST(LevelDataDownload, ReplacesTheFileOnlyWithThePublishedOne) {
  Game game = GameWithPlatform({.settings = {{"appVersion", "2.0"}}});
  auto& model = RemoteConfigDataModel::Instance();
  const Tracked owner;
  std::string heard;
  // Both events append to one string, so a comparison checks which of them fired and in what
  // order.
  model.OnFetchComplete.Add(owner, [&](bool isSuccess) { heard += isSuccess ? "fetched" : "unfetched"; });
  model.OnDownloadComplete.Add(owner, [&](bool isSuccess) { heard += isSuccess ? " replaced" : " failed"; });
  model.Init();
  Publish(RemoteConfigDataModel::kFileName, "old");
  Publish("storage/good", "abc");
  Publish("storage/damaged", "abd");
  // Has the right content but lies outside the storage folder, so only the path check can turn
  // down "../outside".
  Publish("outside", "abc");

  // A config for another app version raises no event. Bad downloads report a failure and keep the
  // old file. The last row repeats the good one: the file already matches its checksum, so the
  // fetch succeeds without another download.
  for (const auto [version, name, events, content] : {std::array{"1.0", "good", "", "old"},
                                                      {"2.0", "damaged", "fetched failed", "old"},
                                                      {"2.0", "missing", "fetched failed", "old"},
                                                      {"2.0", "../outside", "fetched failed", "old"},
                                                      {"2.0", "good", "fetched replaced", "abc"},
                                                      {"2.0", "good", "fetched", "abc"}}) {
    Publish(
        "remote_config.json",
        fmt::format(
            R"({{"ApkVersion":"{}","AndroidURL":"storage://{}","checksum":"900150983cd24fb0d6963f7d28e17f72"}})",
            version, name));
    model.FetchDataAsync();
    game.Frames(4);
    // exchange empties the string as it reads it, so every row starts from nothing.
    EXPECT_EQ(std::exchange(heard, ""), events) << name;
    EXPECT_EQ(engine::files::Read(game.DataDir() / RemoteConfigDataModel::kFileName), content) << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(game.DataDir())) {
    // Failed downloads must not leave their temporary files behind.
    EXPECT_NE(entry.path().extension(), ".download");
  }

  Game::Service<RemoteConfig, LocalRemoteConfig>().ThrottleUntil(Clock::UtcNow().AddHours(1));
  // While throttled, the fetch reports failure and no download follows.
  model.FetchDataAsync();
  game.Frames(4);
  EXPECT_EQ(heard, "unfetched");
  EXPECT_TRUE(game.HasLogged("Fetch throttled until"));
}

TEST(HelpSite, AddressesCarryEscapedValuesAndFallBackToTheShippedPages) {
  Game game = GameWithPlatform({.settings = {{"appId", "kr.co.a&b.card mere"}, {"appVersion", "1#2"}}});
  // Called before a help site is set, so it opens the shipped page.
  Share::SendFeedback();
  Settings::Current().helpSiteUrl = "https://help.test/";
  Share::ShowPrivacyPolicyNotice();
  Share::SendFeedback();
  EXPECT_EQ(Tarnwick::Platform::Info()->recoverPoint, "support");
  // One app id yields two values: its last part without the space becomes appid, and "a&b" becomes
  // pubid. Unescaped, the & would split the parameter and the # of "1#2" would cut off everything
  // after it.
  EXPECT_THAT((Game::Service<Device, LocalDevice>().OpenedUrls()),
              ElementsAre("page:help", "https://help.test/faq/terms_private?os=Android",
                          EndsWith("&appid=cardmere&app_version=1%232&os=Android&pubid=a%26b")));
}

TEST(Attribution, TheCampaignFollowsSoundConversionDataOnly) {
  Game game = GameWithPlatform();
  EXPECT_EQ(UserProperty("c"), "organic");
  EXPECT_THAT(*AppsFlyerTrackerCallbacks::inviteLink, AllOf(HasSubstr("reef"), EndsWith("channel=Visit")));
  // The letter case of af_status matters: "organic" with a campaign gives "spring", while
  // "Organic" gives "organic" and disregards "autumn". The rows between lack a field, hold a
  // number as campaign or are broken JSON, and so keep the previous value. Row order therefore
  // matters.
  for (const auto [json, campaign] : {std::array{R"({"af_status":"organic","campaign":"spring"})", "spring"},
                                      {R"({"af_status":"Paid"})", "spring"},
                                      {R"({"campaign":"autumn"})", "spring"},
                                      {R"({"af_status":"Organic","campaign":7})", "spring"},
                                      {"[", "spring"},
                                      {R"({"af_status":"Organic","campaign":"autumn"})", "organic"}}) {
    game.Get("AppsFlyerTrackerCallbacks").SendMessage("didReceiveConversionData", json);
    EXPECT_EQ(AppsFlyerManager::CampaignName(), campaign) << json;
    EXPECT_EQ(UserProperty("c"), campaign) << json;
  }
}

TEST(RelativeDates, EachRangeHasItsPhrase) {
  Game game({.boots = false});
  constexpr double kDay = 86400;
  // Positive values lie in the past, negative ones in the future. The long form cuts fractions off
  // and the short form rounds halves to the even number: 150 s is 2.5 minutes and gives 2 in both,
  // while 210 s is 3.5 minutes and gives 3 in one and 4 in the other.
  const std::tuple<double, const char*, const char*> secondsAgo[] = {
      {0, "Right Now!", "Seconds"},
      {1, "One Second Ago", "Seconds"},
      {-50, "in 50 seconds", "1 Min from Now"},
      {60, "A Minute Ago", "1 Min"},
      {150, "2 Minutes Ago", "2 Min"},
      {-210, "In 3 Minutes", "4 Min from Now"},
      {2700, "An Hour Ago", "1 Hr"},
      {9000, "2 Hours Ago", "2 Hrs"},
      {-kDay, "Tomorrow", "1 Day from Now"},
      {29 * kDay, "29 Days Ago", "29 Days"},
      {45 * kDay, "One Month Ago", "a Month"},
      {-70 * kDay, "In 2 Months", "2 Months from Now"},
      {362 * kDay, "One Year Ago", "12 Months"},
      {400 * kDay, "One Year Ago", "a Year"},
      {800 * kDay, "2 Years Ago", "2 Years"}};
  for (const auto& [seconds, friendly, brief] : secondsAgo) {
    // This function takes a point in time and the next one a span, so the same offset is passed in
    // two forms.
    EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(Clock::UtcNow() - TimeSpan::Seconds(seconds)),
              friendly);
    EXPECT_EQ(DateTimeHelper::ToRelativeDate(TimeSpan::Seconds(seconds)), brief);
  }
  // 2 March 2026 is a Monday, and the 4th and 8th are the Wednesday and Sunday of that week. The
  // time of day, 15:00, must be dropped.
  for (const int day : {2, 4, 8}) {
    EXPECT_EQ(DateTimeHelper::StartOfWeek(DateTime(2026, 3, day, 15), DayOfWeek::MONDAY),
              DateTime(2026, 3, 2));
  }
}

}  // namespace
