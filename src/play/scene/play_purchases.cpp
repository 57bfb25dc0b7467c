// The prices of undo, extra cards and the joker, and how they are paid.

#include "core/navigation/scene.h"
#include "core/util/common_func.h"
#include "engine/text/label.h"
#include "play/items/inventory.h"
#include "play/items/item_prices.h"
#include "play/items/play_scene_item.h"
#include "play/scene/play_scene_handler.h"
#include "social/analytics/economy_log.h"

namespace {

ItemPrices CurrentPrices() { return {CommonFunc::GetLevelIndex(), CommonFunc::GetLevelCost()}; }

// In tenths of a unit: longer numbers are smaller, to stay on their badge.
int CountFontSize(int count) { return count <= 9 ? 13 : count <= 99 ? 9 : 7; }

// A price tag shows how many of the item the player owns or, with none, what it costs.
void UpdateCost(std::string_view itemName, int cost, Label& count, Label& price) {
  const int owned = Owned(itemName);
  count.GetObject().Parent()->SetActive(owned > 0);
  price.GetObject().Parent()->SetActive(owned <= 0);
  if (owned <= 0) return price.SetText(std::to_string(cost));

  engine::TextStyle style = count.Style();
  style.size = static_cast<float>(CountFontSize(owned)) / 10;
  count.SetStyle(style);
  count.SetText(std::to_string(owned));
}

}  // namespace

int PlaySceneHandler::GetUndoCost() const { return CurrentPrices().Undo(undoUseCount); }

int PlaySceneHandler::Get5MoreCardCost() const { return CurrentPrices().MoreCards(morecardUseCount); }

int PlaySceneHandler::GetJokerCost() const { return CurrentPrices().Joker(); }

void PlaySceneHandler::SetItem() {
  btnItems[0]->SetItem(ITEM::HAMMER);
  btnItems[1]->SetItem(ITEM::WAVE);
}

void PlaySceneHandler::UpdateItems() {
  for (const auto& button : btnItems) button->UpdateItem();
  UpdateCost(item_id::kUndo, GetUndoCost(), *textUndoCount, *btnUndoCost);
  UpdateCost(item_id::kMoreCards, Get5MoreCardCost(), *text5MoreCardCount, *btn5MoreCardCost);
  UpdateCost(item_id::kJoker, GetJokerCost(), *textJokerCount, *btnJokerCost);
}

bool PlaySceneHandler::CheckItem(std::string_view itemName, int cost) {
  if (Owned(itemName) > 0 || Owned(item_id::kCoin) >= cost) return true;
  OpenStore("nocoin");
  return false;
}

void PlaySceneHandler::UseItem(std::string_view itemName, int cost) {
  if (Owned(itemName) > 0) {
    Spend(itemName, 1, "use", LOG_FROM::ON_PLAYING_MORE_CARD);
  } else {
    Spend(item_id::kCoin, cost, itemName, LOG_FROM::ON_PLAYING_MORE_CARD);
  }
}

void PlaySceneHandler::OpenStore(const Value& param) {
  Scene::ShowPopup("StorePopup", param, [this](const Value&) { RedrawWallet(false); });
}

void PlaySceneHandler::RedrawWallet(bool isAnimated) {
  UpdateItems();
  RedrawCoins(isAnimated);
}
