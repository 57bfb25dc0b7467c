/*
 * Takes items from TNPool and gives them back in a game that does not boot, with the single
 * template Pearl. An abandoned item goes back into circulation only in a later frame, so the tests
 * advance frames between Abandon and the next GetItem. The template is asked for as Pearl, pearl
 * and PEARL, and each spelling must reach the same pool.
 */
#include <gmock/gmock.h>

#include "core/pool/tn_pool.h"
#include "engine/objects/templates.h"
#include "support/game.h"

namespace {

class Pool : public testing::Test {
 protected:
  Pool() {
    // The members are built before this body runs, so the game already exists when the template is
    // registered.
    engine::Templates::Register("Pearl", [](Object& root) { root.Add<TNRecycler>(); });
  }

  Game game{{.boots = false}};
};

TEST_F(Pool, AnItemComesBackInTheNextFrameAndNotBefore) {
  Object* first = TNPool::GetItem("Pearl");
  Object* sameFrame = nullptr;
  Object::Create("user").GetTransform().RunAfter(0.1f, [&] {
    TNPool::Abandon(*first);
    // A delay of zero still falls in the frame of the Abandon, so this request must get another
    // object.
    tween::Delay(*first, 0, [&] { sameFrame = TNPool::GetItem("pearl"); });
  });
  ASSERT_TRUE(game.WaitUntil([&] { return sameFrame != nullptr; }));
  EXPECT_NE(sameFrame, first);
  EXPECT_FALSE(first->IsActiveSelf());

  game.Frames();
  EXPECT_EQ(TNPool::GetItem("PEARL"), first);
  EXPECT_TRUE(first->IsActiveSelf() && TNPool::IsOccupied(*first));
}

TEST_F(Pool, SkipsItemsThatAreActiveAgainOrGone) {
  Object& parent = Object::Create("parent");
  Object* revived = TNPool::GetItem("Pearl");
  TNPool::Abandon(*TNPool::GetItem("Pearl", &parent));
  TNPool::Abandon(*revived);
  revived->SetActive(true);
  // Destroying the parent takes the abandoned child along, which leaves the pool with an idle item
  // that no longer exists.
  parent.Destroy();
  game.Frames(2);
  EXPECT_NE(TNPool::GetItem("Pearl"), revived);
  EXPECT_EQ(TNPool::GetUsingItems("pearl").size(), 2u);
}

TEST_F(Pool, WarmsUpAndStartsAfreshAfterAClear) {
  TNPool::WarmUpItem("Pearl", 2);
  const Ref<Object> warmed = TNPool::GetItem("Pearl");
  EXPECT_EQ(warmed->Name(), "Pearl_0");
  TNPool::Clear();
  game.Frames();
  // A Ref turns false once its object is destroyed, so Clear must also destroy items that are in
  // use.
  EXPECT_FALSE(warmed || TNPool::Contains("Pearl"));
  EXPECT_EQ(TNPool::GetItem("Pearl")->Name(), "Pearl");
}

TEST_F(Pool, ShrinksToTheIdleItemsThatItKeepsAndLeavesThoseInUse) {
  std::vector<Ref<Object>> items;
  items.reserve(5);
  for (int i = 0; i < 5; ++i) items.emplace_back(TNPool::GetItem("Pearl"));
  for (int i = 0; i < 4; ++i) TNPool::Abandon(*items[i]);
  // Items 0 to 3 are idle and item 4 is in use. Keeping two idle ones destroys 2 and 3, and the
  // kept ones are handed out in the order they were abandoned.
  TNPool::Shrink("pearl", 2);
  game.Frames();
  EXPECT_TRUE(items[0] && items[1] && !items[2] && !items[3]);
  EXPECT_TRUE(TNPool::IsOccupied(*items[4]));
  EXPECT_EQ(TNPool::GetItem("Pearl"), items[0].Get());
  EXPECT_EQ(TNPool::GetItem("Pearl"), items[1].Get());
}

TEST_F(Pool, ReportsWhatIsNoItem) {
  for (const char* report :
       {"Kraken is not located", "Can't find item - Kraken", "stone is not 'TNRecycler' item"}) {
    game.ExpectError(report);
  }
  EXPECT_EQ(TNPool::GetItem("Kraken"), nullptr);
  Object& stone = Object::Create("stone");
  TNPool::Abandon(stone);
  EXPECT_TRUE(stone.IsActiveSelf());
}

}  // namespace
