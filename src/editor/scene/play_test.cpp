#include "editor/scene/play_test.h"

#include "core/navigation/scene.h"
#include "core/startup/director.h"
#include "monetisation/store/wallet.h"
#include "play/items/inventory.h"
#include "play/scene/play_parameter.h"

using Tarnwick::Wallet;

namespace {

constexpr int kPocketMoney = 50'000;

}  // namespace

void StartPlayTest(Data::Level level) {
  // A streak changes the stock's chance, and one test would colour the next.
  *Director::continueusFailCount = *Director::continueusSuccessCount = 0;
  const int lacking = kPocketMoney - Wallet::GetItemCount(item_id::kCoin);
  if (lacking > 0) Wallet::Gain(item_id::kCoin, lacking);

  level.key = {};
  level.packIndex = level.levelIndex = 0;
  Scene::ChangeTo("PlayScene", PlayParameter{std::move(level), kNoBoosters});
}
