/*
 * Walks a player through the consent dialog of their country and checks what is remembered,
 * reported and allowed afterwards. Gate starts a game in a given country and counts how often the
 * consent step lets the game go on. The dialog holds the screen lock until the needed boxes are
 * ticked and start is tapped; the answers then go to the preferences, where the platform and the
 * next start find them. The other tests cover the ad setting, a missing dialog, a desktop without
 * a browser and damaged settings.
 */
#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "engine/objects/templates.h"
#include "engine/render/sprite.h"
#include "engine/runtime/desktop.h"
#include "platform/consent/tn_consent.h"
#include "platform/core/platform.h"
#include "services/attribution/local_attribution.h"
#include "services/device/local_device.h"
#include "social/analytics/peran_helper.h"
#include "social/attribution/attribution_client.h"
#include "support/events.h"
#include "support/platform.h"

using namespace testing;
using Tarnwick::Platform;

namespace {

// The gate of a player who has not agreed yet.
struct Gate {
  // The game is built first, and the texts are loaded once it is there, before a dialog can ask
  // for them.
  explicit Gate(std::string country, GameSetup setup = {}) : game(In(std::move(country), std::move(setup))) {
    LocalizationManager::Instance().LoadData("localization_en");
  }

  static Game In(std::string country, GameSetup setup) {
    setup.settings["country"] = std::move(country);
    return GameWithPlatform(std::move(setup));
  }

  void Begin() {
    // The callback keeps a pointer to this gate, so the gate must stay in place while a dialog is
    // open.
    TNConsent::Begin([this] { ++completions; });
  }
  // The sprite tells how the start button looks, which is not the same as whether a tap on it is
  // accepted.
  std::string StartLook() const { return game.Get<Sprite>("start/bg").SpriteName(); }

  Game game;
  int completions = 0;
};

TEST(Consent, EachCountryGetsItsDialog) {
  // Country codes are case-sensitive: "de" is not taken for Germany and gets the world dialog.
  const std::pair<const char*, const char*> cases[] = {{"KR", "ConsentKR_Landscape"},
                                                       {"DE", "ConsentEU_Landscape"},
                                                       {"PT", "ConsentEU_Landscape"},
                                                       {"US", "ConsentWorld"},
                                                       {"de", "ConsentWorld"}};
  for (const auto& [country, dialog] : cases) {
    Gate gate(country);
    gate.Begin();
    EXPECT_TRUE(Scene::IsLocked());
    EXPECT_TRUE(gate.game.IsShown(dialog)) << country;
  }
}

TEST(Consent, TheWorldDialogStartsOnlyOnceTheTermsAreTickedAndIsNotAskedAgain) {
  Gate gate("US");
  gate.Begin();
  gate.game.Tap("start");
  // Neither the start button without the terms nor Back gets past the dialog.
  gate.game.Back();
  EXPECT_EQ(gate.completions, 0);
  EXPECT_EQ(gate.StartLook(), "btn_grey_m");

  gate.game.Tap("terms");
  EXPECT_EQ(gate.StartLook(), "btn_green_m");
  gate.game.Tap("start");
  EXPECT_EQ(gate.completions, 1);
  EXPECT_FALSE(Scene::IsLocked());
  // The world dialog does not ask about ads, so no answer may be stored for them.
  EXPECT_FALSE(Prefs::HasKey("Targeting_Ads_Agreed"));

  gate.game.KillAndRestart();
  gate.Begin();
  // The stored answer completes the step at once, without a dialog: the count goes from 1 to 2.
  EXPECT_EQ(gate.completions, 2);
  EXPECT_FALSE(gate.game.IsShown("ConsentWorld"));
}

TEST(Consent, InEuropeTheTermsAloneAreEnoughAndTheLinksOpenTheShippedPages) {
  Gate gate("DE");
  gate.Begin();
  for (const char* link : {"termsLink", "privacyLink", "partnersLink"}) gate.game.Tap(link);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // own.
  EXPECT_THAT((Game::Service<Device, LocalDevice>().OpenedUrls()),
              ElementsAre("page:terms", "page:privacy", "page:partners"));

  gate.game.Tap("targetingAds");
  gate.game.Tap("start");
  EXPECT_EQ(gate.completions, 0);

  // The second tap takes the tick away again, so the player agrees to the terms alone.
  gate.game.Tap("targetingAds");
  gate.game.Tap("terms");
  // The button stays grey while the ads box is empty, yet it works. The refusal is stored as "no",
  // not left out.
  EXPECT_EQ(gate.StartLook(), "btn_grey_m");
  gate.game.Tap("start");
  EXPECT_EQ(gate.completions, 1);
  EXPECT_EQ(Prefs::GetString("TOS_Agreed"), "yes");
  EXPECT_EQ(Prefs::GetString("Targeting_Ads_Agreed"), "no");
}

TEST(Consent, KoreaNeedsBothAgreementsAndItsAnswerIsCarriedOver) {
  Gate gate("KR");
  gate.Begin();
  gate.game.Tap("terms");
  gate.game.Tap("start");
  EXPECT_EQ(gate.completions, 0);

  gate.game.Tap("protectionPolicy");
  gate.game.Tap("start");
  EXPECT_EQ(gate.completions, 1);
  EXPECT_TRUE(Platform::IsTOSAgreed());
  // The agreement is stored under this key as well, and no "TOS_Agreed" event is written for it.
  EXPECT_EQ(Prefs::GetInt("GDPR_Agreed"), 1);
  EXPECT_THAT(EventsNamed(gate.game, "TOS_Agreed"), IsEmpty());
}

TEST(Consent, EachChangeOfTheAdSettingCountsAtOnce) {
  Gate gate("FR", {.prepare = [] { Prefs::SetInt("GDPR_Agreed", 1); }});
  const auto& attribution = Game::Service<Attribution, LocalAttribution>();
  TNConsent::ShowOptOutAdsSetting();
  gate.game.Tap("targetingAds");
  // The tick counts before "save" is tapped; saving merely closes the dialog and frees the screen.
  EXPECT_TRUE(Platform::IsTargetingAdsAgreed());
  gate.game.Tap("save");
  EXPECT_FALSE(Scene::IsLocked());

  TNConsent::ShowOptOutAdsSetting();
  EXPECT_TRUE(attribution.IsTracking());
  gate.game.Tap("targetingAds");
  // Tracking must stop with the tap itself, not when the dialog is closed.
  EXPECT_FALSE(attribution.IsTracking());
  EXPECT_THAT(EventValuesOf(gate.game, "Targeting_Ads_Agreed"),
              ElementsAre(ElementsAre("1"), ElementsAre("0")));
}

TEST(Consent, AMissingDialogNeitherLocksTheGameNorImpliesConsentAndNothingIsWritten) {
  Gate gate("DE");
  // Without its template the dialog cannot be built. The game goes on, but the terms must not
  // count as agreed.
  engine::Templates::Unregister("ConsentEU_Landscape");
  gate.game.ExpectError("ConsentEU_Landscape");
  gate.Begin();
  EXPECT_EQ(gate.completions, 1);
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_FALSE(Platform::IsTOSAgreed());

  PERANHelper::logEvent("COIN_ZERO");
  AttributionClient::SendRichEvent("af_d1", {});
  gate.game.ExpectError("a caught failure");
  Log::Write(engine::LogLevel::EXCEPTION, "a caught failure");
  // Leaving and restarting must not write out what was logged without consent, so no .jsonl file
  // may exist afterwards.
  gate.game.Minimise();
  gate.game.Restart();
  for (const auto& file : std::filesystem::directory_iterator(gate.game.DataDir())) {
    EXPECT_NE(file.path().extension(), ".jsonl") << file.path();
  }
}

// A desktop without a browser, where the player learns where the page lies and goes on.
TEST(Consent, APageThatNoBrowserOpensIsShownWhereItLies) {
  Gate gate("US");
  gate.Begin();
  engine::Desktop::SetUrlOpener([](const std::string&, const engine::Desktop::Refusal& refuse) { refuse(); });
  // Puts the default opener back even if an ASSERT ends the test early; the opener is static and
  // would otherwise reach later tests.
  const OnScopeExit noDesktop([] { engine::Desktop::SetUrlOpener(nullptr); });
  EXPECT_FALSE(gate.game.IsShown("pageNotice"));
  gate.game.Tap("termsLink");
  ASSERT_TRUE(gate.game.IsShown("pageNotice"));
  // The shown path is broken into lines to fit, so the breaks are removed before it is compared
  // and looked up.
  const std::string address = text::Replace(gate.game.TextOf("pageNotice/address"), "\n", "");
  EXPECT_TRUE(address.starts_with('/') && address.ends_with("/pages/terms.html")) << address;
  EXPECT_TRUE(std::filesystem::exists(address));

  gate.game.Tap("pageNotice/ok");
  EXPECT_FALSE(gate.game.IsShown("pageNotice"));
  AgreeToTerms(gate.game);
  EXPECT_EQ(gate.completions, 1);
}

TEST(Consent, DamagedSettingsStillLetThePlayerAgree) {
  // The JSON lacks its closing brace and cannot be read.
  Gate gate("US", {.resources = {{"Tarnwick.json", R"({"companyDisplayName": 7)"}}});
  gate.game.ExpectError("TNConsent_:_Fill_everything!");
  gate.Begin();
  // Opening a page with unreadable settings must not keep the player from agreeing afterwards.
  gate.game.Tap("termsLink");
  AgreeToTerms(gate.game);
  EXPECT_EQ(gate.completions, 1);
}

}  // namespace
