/*
 * Keeps an item button in step with the wallet: SetItem chooses kind and icon and then calls
 * UpdateItem, which is also registered as a message and reads the count afresh when called.
 */
#include "play/items/play_scene_item.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/items/inventory.h"

namespace {
constexpr float kRaisedDepth = -10;
constexpr float kRestingDepth = -0.1f;
}  // namespace

const ClassTable& PlaySceneItem::Class() const {
  static const ClassTable table = Describe<PlaySceneItem>("PlaySceneItem", Component::Class())
                                      .Message("UpdateItem", &PlaySceneItem::UpdateItem)
                                      .Property("ItemKind", &PlaySceneItem::ItemKind);
  return table;
}

void PlaySceneItem::SetItem(PlayState::ITEM kind) {
  ItemKind = kind;
  GetObject().SetActive(kind != PlayState::ITEM::NONE);
  if (kind != PlayState::ITEM::NONE) icon->SetSprite(ItemIcon(kind));
  UpdateItem();
}

void PlaySceneItem::UpdateItem() {
  if (ItemKind == PlayState::ITEM::NONE) return;
  const int owned = Owned(ItemKind);
  plus->SetActive(owned <= 0);
  // Badge and plus sign exclude each other: at 0 the plus shows and the badge, as the label's
  // parent, is hidden along with the number.
  itemCount->GetObject().Parent()->SetActive(owned > 0);
  itemCount->SetText(std::to_string(owned));
}

// The lower z lies in front.
void PlaySceneItem::UseItem(bool isUse) { GetTransform().SetLocalZ(isUse ? kRaisedDepth : kRestingDepth); }
