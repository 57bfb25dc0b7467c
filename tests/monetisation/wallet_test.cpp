/*
 * Checks the wallet's counts, how they are saved and restored, and the catalogue whose entries
 * fill it. Counts live in memory until a save writes them to the preferences as one list, which is
 * read back when the platform starts. A negative count has a meaning of its own, as -1 marks an
 * infinite item, so reading, gaining, using and refunding all have to keep ordinary counts from
 * reaching it. The catalogue tests cover its ranges, its lookups and the way prices and action
 * entries are read.
 */
#include "monetisation/store/wallet.h"

#include "engine/storage/files.h"
#include "monetisation/store/catalogue.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/server_price_getter.h"
#include "platform/core/context.h"
#include "support/platform.h"
#include "support/temp_dir.h"

namespace {

using namespace testing;
using Tarnwick::kInfiniteCount, Tarnwick::ShopItem, Tarnwick::Wallet, Tarnwick::Store::DizudIzuv;

// The stored text is put in place by the setup's prepare step, so that the wallet reads it as it
// starts. The lambda owns its copy of the text.
Game WithStoredWallet(std::string stored) {
  return GameWithPlatform(
      {.prepare = [stored = std::move(stored)] { Prefs::SetString("wallet_inventory", stored); }});
}

TEST(Wallet, KeepsOnlyWhatWasSavedThroughAKill) {
  Game game = GameWithPlatform();
  Wallet::Gain("hammer", 3);
  Wallet::Use("coin", 1200);
  Wallet::Save();
  // The list alternates id and count: 5000 - 1200 leaves 3800 coins.
  EXPECT_THAT(Prefs::GetString("wallet_inventory"),
              StartsWith(R"(["coin", 3800, "ticket", 0, "hammer", 3, )"));
  Wallet::Gain("hammer", 5);

  game.KillAndRestart();
  StartPlatform(game);
  // The five hammers gained after the save are lost with the kill.
  EXPECT_EQ(Wallet::GetItemCount("hammer"), 3);

  Wallet::Gain("hammer", 1);
  game.Restart();
  StartPlatform(game);
  EXPECT_EQ(Wallet::GetItemCount("hammer"), 4) << "quitting saves";
}

// Without a last good copy, a damaged wallet is removed and the player has a new player's.
TEST(Wallet, ReadsASoundSaveAndTakesAnyOtherShapeOrRangeAsDamage) {
  // An unknown id such as "pearl" is skipped and 7.0 counts as a whole number. A missing count, an
  // id that is no string, a fraction or a number below -1 discards the whole list, and the player
  // gets the 5000 coins of a new one.
  const std::pair<const char*, int> cases[] = {
      {R"(["pearl", 2, "coin", 7.0])", 7},
      {R"(["coin", -1])", -1},
      {"", 5000},
      {R"({"coin": 7})", 5000},
      {R"(["coin", 7)", 5000},
      {R"(["coin", "many"])", 5000},
      {R"(["coin", 2.5])", 5000},
      {R"(["coin", 3, "coin"])", 5000},
      {R"([9, 1, "coin", 7])", 5000},
      {R"(["coin", 1e30])", 5000},
      {R"(["coin", -2])", 5000},
      {R"(["coin", -2147483648])", 5000},
  };
  for (const auto& [stored, coins] : cases) {
    const Game game = WithStoredWallet(stored);
    EXPECT_EQ(Wallet::GetItemCount("coin"), coins) << stored;
    EXPECT_FALSE(Wallet::Get("pearl"));
  }
}

TEST(Wallet, AGainNeverMakesAnItemInfinite) {
  Game game = GameWithPlatform();
  game.ExpectError("Negative gain");
  Wallet::Gain("coin", -9000);
  EXPECT_EQ(Wallet::GetItemCount("coin"), 5000);
  Wallet::Gain("coin", kInfiniteCount);
  // The count stops one below the largest int; it neither wraps round nor turns into the mark of
  // an infinite item.
  EXPECT_EQ(Wallet::GetItemCount("coin"), 2147483646);
}

TEST(Wallet, UseTakesWhatThereIsAndLeavesInfiniteItemsAlone) {
  Game game = WithStoredWallet(R"(["hammer", 3, "wave", -1])");
  const Tracked listener;
  std::vector<int> changes;
  Wallet::itemChangedCallback.Add(listener, [&](const auto&, int delta) { changes.push_back(delta); });

  // Asking for more than there is succeeds as long as something is left, and empties the item.
  // With nothing left, the next call returns false.
  EXPECT_TRUE(Wallet::Use("hammer", 5, "test", 0.125f));
  EXPECT_FALSE(Wallet::Use("hammer", 1));
  EXPECT_TRUE(Wallet::Use("wave", 1));
  game.ExpectError("Use of non-existing item [pearl]");
  EXPECT_FALSE(Wallet::Use("pearl", 1));

  // The listener hears the 5 that were asked for, not the 3 that were there. The infinite item and
  // the failed calls report no change.
  EXPECT_THAT(changes, ElementsAre(-5));
  EXPECT_EQ(Wallet::GetItemCount("hammer"), 0);
  EXPECT_EQ(Wallet::GetItemCount("wave"), -1);
}

TEST(Wallet, OnlyAOneOffPurchaseOfTheCatalogueMarksAPayer) {
  Game game = GameWithPlatform();
  game.ExpectError("Inventory_Item_Not_Found");
  // An item the catalogue does not know is refused with an error and must not mark the player as a
  // payer.
  Wallet::Gain("pearl", 1);
  EXPECT_FALSE(DizudIzuv::IsRich());

  const ShopItem& adsFree = *FindShopItem("adsfree");
  EXPECT_TRUE(adsFree.IsSellable());
  Wallet::Gain(adsFree, "gift");
  // A one-off entry can no longer be sold once it is owned, even when it came as a gift.
  EXPECT_FALSE(adsFree.IsSellable());
  game.Restart();
  StartPlatform(game);
  EXPECT_TRUE(DizudIzuv::IsRich());
}

TEST(Wallet, ARefundTakesBackThePackagesAndEndsAnInfiniteOne) {
  const Game game = GameWithPlatform();
  const ShopItem pass{.id = "pass", .rewards = {{"undo", -1}, {"coin", 500}}};
  Wallet::Gain(pass, "iap");
  EXPECT_TRUE(Wallet::Get("undo")->IsInfinite());
  Wallet::Use("coin", 5200);
  Wallet::Refund(pass);
  EXPECT_EQ(Wallet::GetItemCount("undo"), 0);
  // 5000 + 500 - 5200 leaves 300 coins. The refund of 500 stops at 0, since a negative count could
  // be taken for an infinite item.
  EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
}

TEST(Catalogue, EveryRewardIsAnItemOfTheWalletAndEveryEntryHasAPrice) {
  const Game game = GameWithPlatform();
  auto& catalogue = *Tarnwick::Context::DizudIzuv();
  for (const ShopItem& entry : catalogue.shopItems) {
    EXPECT_GT(text::ParseDouble(entry.price).value_or(0), 0) << entry.id;
    // Compares addresses, so two entries that share a product id would fail here.
    EXPECT_EQ(catalogue.GetShopItemByPriceID(entry.productId), &entry);
    for (const auto& reward : entry.rewards)
      EXPECT_TRUE(catalogue.GetInventoryItemByID(reward.itemId)) << entry.id;
  }
}

TEST(Catalogue, ACountOutOfRangeMakesItMalformed) {
  const std::string sound = engine::files::Read(SourceDir() / "assets/tables/catalogue.json").value();
  for (const char* count : {R"("count": 1e300)", R"("count": -2)", R"("count": 0.5)"}) {
    std::string damaged = sound;
    // Replaces the 14 characters of the matched count. If the table no longer holds that text,
    // replace throws and the test fails instead of passing on a sound table.
    damaged.replace(damaged.find(R"("count": 12000)"), 14, count);
    Game game({.resources = {{"catalogue.json", damaged}}, .boots = false});
    game.ExpectError("The catalogue is malformed");
    // One bad count empties the whole catalogue rather than dropping a single entry.
    EXPECT_THAT(Catalogue::Read().shopItems, IsEmpty()) << count;
  }
}

TEST(Catalogue, PricesAreShownWithoutCurrencySymbols) {
  // Outer spaces go before the symbol does, so "EUR 1,99 €" keeps the space that stood before the
  // sign. Special spaces inside the number become plain ones.
  const std::pair<const char*, const char*> cases[] = {{"", "USD 1.99"},
                                                       {"USD $1.99", "USD 1.99"},
                                                       {" KRW ₩1,200 ", "KRW 1,200"},
                                                       {"EUR 1,99 €", "EUR 1,99 "},
                                                       {"EUR 1\u202f234,56\u00a0€", "EUR 1 234,56 "},
                                                       {"\u3000EUR 2,99\u2009", "EUR 2,99"}};
  for (const auto& [fromStore, shown] : cases) {
    const ShopItem item{.price = "1.99", .serverPrice = fromStore};
    EXPECT_EQ(ServerPriceGetter::GetPrice(&item), shown);
  }
}

TEST(Catalogue, AnActionEntryNamesItsButtonObjectAndMessage) {
  ShopItem item{.type = Tarnwick::ItemType::Action2Item, .productId = "like@Poster.OnLike"};
  EXPECT_EQ(item.GetBuyButtonName(), "like");
  EXPECT_EQ(item.GetActionTarget(), "Poster");
  item.productId = "Poster.OnLike";
  EXPECT_EQ(item.GetActionTarget(), "");
  EXPECT_EQ(item.GetActionMethod(), "OnLike");
}

}  // namespace
