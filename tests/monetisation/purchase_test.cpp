/*
 * Plays purchases through the store popup and the test store's sheet, then compares the wallet,
 * the reported events, the screen lock and the store's ledger. A purchase is reported as tried, is
 * charged in the ledger, is delivered to the wallet and is then confirmed; the tests interrupt
 * that path by failure, deferral, kill or a store that is down. Goods must arrive once for each
 * charge, and a lock must be released by the one who took it. The last tests look at the tiles on
 * offer and at the daily video.
 */
#include "core/navigation/scene.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/store_service.h"
#include "platform/core/context.h"
#include "services/settings.h"
#include "support/events.h"
#include "support/shop.h"

namespace {

using namespace testing;
using namespace lobby;
using namespace shop;
using Tarnwick::Store::DizudIzuv;

// The coins a player holds before buying; expected balances are written as this plus what was
// delivered.
constexpr int kStart = 5000;

Game InStore(GameSetup setup = ReturningPlayer()) {
  Game game = AtHome(std::move(setup));
  OpenPopup(game, "StorePopup");
  return game;
}

// An empty ledger counts as settled too, so a sheet that was closed without a charge passes as
// well as a confirmed purchase.
bool IsSettled() {
  return std::ranges::all_of(TestStore().Ledger().Entries(), [](const auto& entry) {
    return entry.state == PurchaseLedger::State::CONFIRMED;
  });
}

// The events of the purchases since the first was tried: for each its name and first value, and for "IAP"
// also the popup that sold it.
std::vector<std::string> SaleReports(const Game& game) {
  // The transparent comparator allows lookups by other string types without building a
  // std::string.
  static const std::set<std::string, std::less<>> kSaleEvents = {"purchase", "DizudIzuv_Buy",
                                                                 "DizudIzuv_Earn", "IAP", "FIRST_PURCHASE"};
  std::vector<std::string> reports;
  for (const WrittenEvent& event : ReadEvents(game)) {
    // Events before the first "purchase" are skipped, since the same names may be written for
    // things that are no sale. Once one report is kept, the other sale events count as well.
    if (event.name == "purchase" || !reports.empty()) {
      if (!kSaleEvents.contains(event.name) || event.values.empty()) continue;
      // The last value of an "IAP" event is the popup, which gives for example "IAP 10000coins
      // Store".
      const std::string where = event.name == "IAP" ? " " + event.values.back() : "";
      reports.push_back(fmt::format("{} {}{}", event.name, event.values.front(), where));
    }
  }
  return reports;
}

// The order matters here: the coins are reported as bought and the sale itself as "IAP" before the
// pack's other items are reported as earned, and FIRST_PURCHASE closes the list.
TEST(Purchase, IsReportedBeforeItsGoodsAreCreditedAndTheBeginnersPackAfterItsSale) {
  Game game = InStore();
  Purchase(game, "StorePopup/beginnersluck");
  EXPECT_THAT(SaleReports(game),
              ElementsAre("purchase try", "purchase success", "DizudIzuv_Buy coin", "IAP beginnersluck Store",
                          "DizudIzuv_Earn highlight", "DizudIzuv_Earn hammer", "DizudIzuv_Earn wave",
                          "DizudIzuv_Earn joker", "FIRST_PURCHASE 01_01"));
  EXPECT_EQ(Owned("coin"), kStart + 22000);
  EXPECT_EQ(Owned("joker"), 2);
}

// Approved in the same run from the store, and after a kill from the weekend sale.
TEST(Purchase, ADeferredOneIsReportedWhenApprovedAsASaleOfThePopupThatAskedForIt) {
  struct Case {
    bool isKilled;
    const char* popup;
    const char* button;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {false,
       "StorePopup",
       "10000coins",
       {"purchase try", "purchase success", "DizudIzuv_Buy coin", "IAP 10000coins Store",
        "FIRST_PURCHASE 01_01"}},
      {true,
       "WeekendSalePopup",
       "weekenddeal1",
       {"purchase try", "purchase success", "DizudIzuv_Buy coin", "IAP weekenddeal1 WeekendSalePopup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    GameSetup setup = ReturningPlayer();
    // A Saturday, so that the weekend sale is on.
    setup.settings["now"] = "2026-12-26T12:00:00";
    Game game = AtHome(std::move(setup));
    // The popup may have opened by itself on the way home, and then must not be opened a second
    // time.
    if (!game.IsShown(c.popup)) OpenPopup(game, c.popup);
    Purchase(game, fmt::format("{}/{}", c.popup, c.button), "defer");
    EXPECT_FALSE(Scene::IsLocked());
    // While the approval is awaited, the attempt is the one thing reported, and the player can go
    // on using the screen.
    EXPECT_THAT(SaleReports(game), ElementsAre("purchase try"));

    if (c.isKilled) {
      game.KillAndRestart();
      AwaitScene(game, "MainScene");
    }
    // One second more than the approval takes, so that it has landed and been handled. After a
    // kill the wait begins anew in the restarted game.
    game.Wait(LocalPurchasing::kApprovalSeconds + 1);
    // The list still begins with the "purchase try" from before a kill, so the events written then
    // must have survived it.
    EXPECT_THAT(SaleReports(game), ElementsAreArray(c.reports));
    EXPECT_TRUE(IsSettled());
    EXPECT_TRUE(DizudIzuv::IsRich());
  }
}

// The time of asking is the wall clock's, which the player may set back while the approval is awaited.
TEST(Purchase, TheSecondsOfADeferredOneAreNeverBelowZero) {
  for (const bool isKilled : {false, true}) {
    SCOPED_TRACE(isKilled);
    Game game = InStore();
    Purchase(game, "StorePopup/10000coins", "defer");
    // Five minutes back puts the time of asking in the future, so a plain difference of the two
    // times would come out negative.
    game.MoveClock(TimeSpan::Minutes(-5));
    if (isKilled) {
      game.KillAndRestart();
      AwaitScene(game, "MainScene");
    }
    game.Wait(LocalPurchasing::kApprovalSeconds + 1);
    const auto purchases = EventValuesOf(game, "purchase");
    ASSERT_THAT(purchases, ElementsAre(Contains("try"), Contains("success")));
    // The fourth value holds the seconds. A value that is no number becomes -1 and fails the check
    // too.
    EXPECT_GE(text::ParseDouble(purchases[1].at(3)).value_or(-1), 0);
  }
}

// A second request while 10000coins awaits approval. One for another entry hears its own answer, however the
// approval lands meanwhile; one for the same entry is refused until the approval has come. The coins that a
// sale reports are those before the tap, or before the delivery of a late one.
TEST(Purchase, ASecondRequestWhileAnApprovalIsAwaitedIsAnsweredAsItself) {
  struct Case {
    const char* second;
    bool isRefused;
    int coins;
    std::vector<std::string> reports;
    std::vector<std::string> coinsBefore;
  };
  // In the first case both sales report 5000 coins: the late one is delivered at 5000, and the
  // other was tapped at 5000, though the wallet holds 15000 when it is paid. In the second case
  // the new purchase is tapped after the delivery and reports 15000.
  const Case cases[] = {
      {"27500coins",
       false,
       10000 + 27500,
       {"purchase try", "purchase try", "purchase success", "DizudIzuv_Buy coin", "IAP 10000coins Store",
        "FIRST_PURCHASE 01_01", "purchase success", "DizudIzuv_Buy coin", "IAP 27500coins Store"},
       {"5000", "5000"}},
      {"10000coins",
       true,
       10000 + 10000,
       {"purchase try", "purchase try", "purchase fail", "purchase success", "DizudIzuv_Buy coin",
        "IAP 10000coins Store", "FIRST_PURCHASE 01_01", "purchase try", "purchase success",
        "DizudIzuv_Buy coin", "IAP 10000coins Store"},
       {"5000", "15000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    Game game = InStore();
    Purchase(game, "StorePopup/10000coins", "defer");
    const std::string second = fmt::format("StorePopup/{}", c.second);
    game.Tap(second);
    game.Frames(2);
    // Sheet and lock go together: a refused request must leave neither behind, while an accepted
    // one holds the screen until it is answered.
    EXPECT_EQ(game.IsShown("PurchaseSheet"), !c.isRefused);
    EXPECT_EQ(Scene::IsLocked(), !c.isRefused);

    // For another entry the sheet stays open during this wait, so the approval lands in the middle
    // of the second purchase.
    game.Wait(LocalPurchasing::kApprovalSeconds + 1);
    if (c.isRefused) {
      // The third "purchase" event is the failure, after the two tries.
      EXPECT_THAT(EventValuesOf(game, "purchase").at(2), Contains("AwaitingApproval"));
      // With the approval delivered, the same entry can be bought again.
      Purchase(game, second);
    } else {
      game.Tap("PurchaseSheet/buy");
    }
    game.Wait(2);
    EXPECT_EQ(Owned("coin"), kStart + c.coins);
    EXPECT_THAT(SaleReports(game), ElementsAreArray(c.reports));
    std::vector<std::string> coinsBefore;
    // The fifth value of an "IAP" event is the number of coins before the sale.
    for (const auto& values : EventValuesOf(game, "IAP")) coinsBefore.push_back(values.at(4));
    EXPECT_THAT(coinsBefore, ElementsAreArray(c.coinsBefore));
    EXPECT_TRUE(IsSettled());
  }
}

TEST(Purchase, PutsTheGoodsInTheWalletEndsTheAdsAndIsReported) {
  Game game = InStore();
  EXPECT_EQ(game.TextOf("StorePopup/27500coins/price"), "USD 4.99");
  game.Tap("StorePopup/27500coins");
  EXPECT_EQ(game.TextOf("PurchaseSheet/notice"), "Test store: no money is charged");
  game.Tap("PurchaseSheet/buy");
  game.Wait(2);

  // 5000 and 27500 coins, as the popup shows them once the coins have landed.
  EXPECT_EQ(game.TextOf("StorePopup/coins"), "32,500");
  EXPECT_TRUE(IsSettled());
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_FALSE(Tarnwick::Context::AdManager()->Running());
  EXPECT_THAT(EventValuesOf(game, "FIRST_PURCHASE"), ElementsAre(ElementsAre("01_01")));
  EXPECT_THAT(EventValuesOf(game, "purchase"), ElementsAre(Contains("try"), Contains("success")));
  constexpr const char* kProductId = "com.tarnwick.cardmere.27500coins";
  // The attribution event has to carry the transaction id of the ledger entry, so that the two can
  // be matched.
  const std::string& transactionId = TestStore().Ledger().Entries().at(0).transactionId;
  EXPECT_THAT(EventsNamed(game, "af_purchase", "attribution.jsonl"),
              ElementsAre(Field(&WrittenEvent::values, ElementsAre(transactionId, kProductId, "USD",
                                                                   kProductId, "4.99", "1", "true"))));
  // This event takes the price in cents: 4.99 becomes 499.
  EXPECT_THAT(EventsNamed(game, "business", "game_analytics.jsonl"),
              ElementsAre(Field(&WrittenEvent::values, Contains("499"))));

  // The payer's mark and the end of the ads have to outlast the session in which the purchase was
  // made.
  ComeBack(game);
  EXPECT_TRUE(DizudIzuv::IsRich());
  EXPECT_FALSE(Tarnwick::Context::AdManager()->Running());
}

// Ending the ads must not depend on an ad having been loaded before.
TEST(Purchase, EndsTheAdsAlsoWhenNoneHasEverLoaded) {
  GameSetup setup = ReturningPlayer();
  setup.settings["ads"] = "false";
  Game game = InStore(std::move(setup));
  Purchase(game, "StorePopup/10000coins");
  EXPECT_EQ(Owned("coin"), kStart + 10000);
  EXPECT_FALSE(AreAdsRunning());
}

TEST(Purchase, OneThatFailsGivesNothingAndTheStoreWorksOn) {
  Game game = InStore();
  Purchase(game, "StorePopup/10000coins", "cancel");
  Purchase(game, "StorePopup/10000coins", "decline");
  game.Tap("StorePopup/10000coins");
  // Leaving the sheet with Back is reported like its cancel button, as "UserCancelled".
  game.Back();
  game.Frames(2);
  // Offline, the tap opens no sheet and writes no "purchase" event, so the list below holds three
  // pairs for four taps.
  Settings::Current().online = false;
  game.Tap("StorePopup/10000coins");
  EXPECT_FALSE(game.IsShown("PurchaseSheet"));

  EXPECT_EQ(Owned("coin"), kStart);
  EXPECT_FALSE(DizudIzuv::IsRich());
  EXPECT_THAT(EventValuesOf(game, "purchase"),
              ElementsAre(_, Contains("UserCancelled"), _, Contains("PaymentDeclined"), _,
                          Contains("UserCancelled")));

  // None of the failures may leave the store locked or a request pending, or this purchase would
  // not go through.
  Settings::Current().online = true;
  Purchase(game, "StorePopup/10000coins");
  EXPECT_EQ(Owned("coin"), kStart + 10000);
}

// The stages are cut points on the path from tap to confirmation. Before the charge nothing may be
// delivered; from the charge on, the goods must be there exactly once, wherever the kill falls.
TEST(Purchase, AKillAtAnyStageLeavesTheGoodsOnceOrUnchargedNotAtAll) {
  enum class Stage { SHEET_OPEN, CHARGED, SAVED, CONFIRMED };
  for (const Stage stage : {Stage::SHEET_OPEN, Stage::CHARGED, Stage::SAVED, Stage::CONFIRMED}) {
    SCOPED_TRACE(static_cast<int>(stage));
    Game game = InStore();
    // With confirmations lost, the goods are saved while the ledger entry stays open, which is the
    // state a kill between the two steps would leave.
    TestStore().losesConfirmations = stage == Stage::SAVED;
    game.Tap("StorePopup/beginnersluck");
    if (stage == Stage::CHARGED) {
      // No frame runs after this, so the game never hears of it.
      game.Get("PurchaseSheet").SendMessage("OnChoose", PurchaseSheet::Choice::BUY);
    } else if (stage != Stage::SHEET_OPEN) {
      game.Tap("PurchaseSheet/buy");
      game.Frames(2);
    }
    // With the sheet still open the ledger is empty and counts as settled. After CHARGED and SAVED
    // an unconfirmed entry remains.
    EXPECT_EQ(IsSettled(), stage == Stage::SHEET_OPEN || stage == Stage::CONFIRMED);

    const int times = stage == Stage::SHEET_OPEN ? 0 : 1;
    // The first restart has to deliver or confirm what was left open. The second proves that
    // nothing is delivered again: beginnersluck gives 5000 + 22000 = 27000 coins after both.
    for (int restart = 0; restart < 2; ++restart) {
      game.KillAndRestart();
      AwaitScene(game, "MainScene");
      EXPECT_EQ(Owned("coin"), kStart + 22000 * times);
      EXPECT_EQ(Owned("highlight"), 3 * times);
      EXPECT_EQ(Prefs::GetInt("IAP_COUNT"), times);
      EXPECT_EQ(DizudIzuv::IsRich(), times == 1);
      EXPECT_TRUE(IsSettled());
    }
  }
}

TEST(Purchase, ALateApprovalDeliversItsOwnProductWhileAnotherIsBeingBought) {
  Game game = InStore();
  Purchase(game, "StorePopup/starterbundle", "defer");
  EXPECT_FALSE(Scene::IsLocked());
  EXPECT_EQ(Owned("coin"), kStart);

  game.Tap("StorePopup/27500coins");
  game.Wait(LocalPurchasing::kApprovalSeconds + 1);
  // The approval brings the 12000 coins of starterbundle, not the 27500 of the entry whose sheet
  // is open.
  EXPECT_EQ(Owned("coin"), kStart + 12000);
  EXPECT_TRUE(Prefs::HasKey("BUY_STARTERBUNDLE"));
  // A bundle that is sold once leaves the open popup as soon as it is delivered.
  EXPECT_FALSE(game.IsShown("StorePopup/starterbundle"));
  EXPECT_TRUE(Scene::IsLocked()) << "the other purchase still waits";

  game.Tap("PurchaseSheet/cancel");
  game.Wait(2);
  // Cancelling the second purchase takes nothing away from the first.
  EXPECT_EQ(Owned("coin"), kStart + 12000);
  EXPECT_EQ(game.TextOf("StorePopup/coins"), "17,000");
  EXPECT_TRUE(IsSettled());
}

TEST(Purchase, IsAskedAgainOnceAStoreThatWasDownHasComeUp) {
  // The store is already down while the game starts, so no products are known at the first tap.
  Game game = InStore(ReturningPlayer([] { TestStore().isAvailable = false; }));
  game.Tap("StorePopup/10000coins");
  game.Frames(5);
  EXPECT_FALSE(game.IsShown("PurchaseSheet"));
  EXPECT_FALSE(Scene::IsLocked());

  TestStore().isAvailable = true;
  Purchase(game, "StorePopup/10000coins");
  game.Wait(2);
  EXPECT_EQ(game.TextOf("StorePopup/coins"), "15,000");
}

// The store is down at the tap and up again when the game tries once more, so the popup hears twice: the
// second answer comes after another has locked the screen, or after the popup has gone.
TEST(Purchase, ASecondAnswerReleasesNoLockThatThePopupDidNotTake) {
  for (const bool isClosed : {false, true}) {
    SCOPED_TRACE(isClosed ? "closed" : "open");
    Game game = InStore(ReturningPlayer([] { TestStore().isAvailable = false; }));
    game.PressAt(*game.TapPoint(game.Get("StorePopup/10000coins")));
    game.Release();
    // The first answer has come at once and released the popup's lock. The sheet below belongs to
    // the game's second try.
    ASSERT_FALSE(Scene::IsLocked());
    TestStore().isAvailable = true;
    game.Frames(3);
    ASSERT_TRUE(game.IsShown("PurchaseSheet"));

    if (isClosed) Scene::ClosePopup("StorePopup");
    // This lock belongs to someone else. If the popup released it on the second answer, the screen
    // would open in the middle of a loading.
    Scene::Lock("Loading");
    game.Tap("PurchaseSheet/buy");
    game.Frames(3);
    // The goods arrive even when the popup that asked for them has been closed.
    EXPECT_EQ(Owned("coin"), kStart + 10000);
    EXPECT_TRUE(Scene::IsLocked());
    Scene::Unlock();
  }
}

// Two entries in the results prove that each request heard one answer: silence would leave a
// caller waiting, and a second answer would count twice.
TEST(Purchase, WhatTheStoreCannotSellIsAnsweredOnce) {
  Game game = AtHome();
  std::vector<std::string> results;
  const auto hear = [&](const std::string& result) { results.push_back(result); };
  const Tarnwick::ShopItem action{
      .id = "like", .type = Tarnwick::ItemType::Action2Item, .rewards = {{"coin", 1}}};
  game.ExpectError("Action_Price_item_buy");
  StoreService::ProcessBuyItem(&action, hear);
  game.ExpectError("priceID_is_null");
  DizudIzuv::AskForBuy("", true, hear);
  EXPECT_THAT(results, ElementsAre("InvalidPriceId", "InvalidPriceId"));
}

// Reads the order the player sees, which need not be that of the children. Hidden tiles are
// dropped, and positions are rounded so that tiny differences do not change the order.
std::vector<std::string> TilesFromTheLeft(Game& game) {
  std::vector<Object*> tiles = game.Get("StorePopup/row").Children();
  std::erase_if(tiles, [](const Object* tile) { return !tile->IsActiveSelf(); });
  std::ranges::stable_sort(tiles, {},
                           [](const Object* tile) { return std::lround(tile->GetTransform().Position().x); });
  std::vector<std::string> names;
  names.reserve(tiles.size());
  for (const Object* tile : tiles) names.push_back(tile->Name());
  return names;
}

TEST(Store, ShowsABuyerOtherOffersThanANewcomer) {
  Game game = InStore();
  EXPECT_THAT(TilesFromTheLeft(game),
              ElementsAre("starterbundle", "beginnersluck", "adsfree", "10000coins", "27500coins", "more"));
  // The purchase replaces starterbundle by reefbundle, takes adsfree out of the short row and
  // makes room for 60000coins. The full row behind "more" still lists adsfree, marked as owned.
  Purchase(game, "StorePopup/starterbundle");
  EXPECT_THAT(TilesFromTheLeft(game),
              ElementsAre("reefbundle", "beginnersluck", "10000coins", "27500coins", "60000coins", "more"));

  game.Tap("StorePopup/10000coins");
  EXPECT_FALSE(game.IsShown("PurchaseSheet")) << "the coins are still flying";

  game.Tap("StorePopup/more");
  EXPECT_THAT(TilesFromTheLeft(game),
              ElementsAre("vellmorabundle", "captainsbundle", "reefbundle", "beginnersluck", "adsfree",
                          "10000coins", "27500coins", "60000coins", "170000coins", "video"));
  EXPECT_TRUE(game.IsShown("StorePopup/adsfree/owned"));
}

TEST(Store, PaysForOneWholeVideoADay) {
  Game game = InStore();
  // The video tile lies at the far end of the full row, so it has to be scrolled into view before
  // it can be tapped.
  const auto scrollToVideo = [&game] {
    game.Tap("StorePopup/more");
    game.Drag({1100, 360}, {400, 360});
    game.Tap("StorePopup/next");
    game.Wait(2);
  };
  scrollToVideo();
  game.Tap("StorePopup/video");
  game.Wait(2);
  CloseAd(game);
  // Closing the video early pays nothing and does not use up the day's offer.
  EXPECT_EQ(Owned("coin"), kStart);

  game.Tap("StorePopup/video");
  WatchVideo(game);
  game.Tap("StorePopup/video");
  EXPECT_FALSE(game.IsShown("HouseAd")) << "not again while the coins fly";
  game.Wait(2);
  // 5000 coins and 2000 for the video.
  EXPECT_EQ(game.TextOf("StorePopup/coins"), "7,000");
  EXPECT_TRUE(game.IsShown("StorePopup/video/spent"));
  // Two "Show" events for three taps: the one made while the coins flew started nothing.
  EXPECT_THAT(EventValuesOf(game, "Video"),
              ElementsAre(Contains("Impression"), Contains("Show"), Contains("Fail"), Contains("Show"),
                          Contains("Complete"), Contains("Receive")));

  game.Tap("StorePopup/close");
  AwaitNoPopup(game);
  game.MoveClock(TimeSpan::Days(1));
  OpenPopup(game, "StorePopup");
  scrollToVideo();
  EXPECT_TRUE(game.IsShown("StorePopup/video/offered"));
}

}  // namespace
