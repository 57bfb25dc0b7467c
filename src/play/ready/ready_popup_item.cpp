/*
 * Keeps one booster's kind and selection and redraws its markers from them. SetItem must come
 * first, since the count is looked up by kind; Use then rereads the inventory on every call, so it
 * also serves as the refresh after a purchase.
 */
#include "play/ready/ready_popup_item.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/items/inventory.h"

const ClassTable& ReadyPopupItem::Class() const {
  static const ClassTable table = Describe<ReadyPopupItem>("ReadyPopupItem", Component::Class())
                                      .Message("ItemCount", &ReadyPopupItem::ItemCount)
                                      .Property("ItemKind", &ReadyPopupItem::ItemKind)
                                      .Property("IsUse", &ReadyPopupItem::IsUse);
  return table;
}

void ReadyPopupItem::SetItem(PlayState::ITEM kind) {
  ItemKind = kind;
  icon->SetSprite(ItemIcon(kind));
  Use(false);
}

void ReadyPopupItem::Use(bool isUse) {
  IsUse = isUse;
  const int owned = ItemCount();
  // Exactly one of the three markers is visible. With none owned, an unselected booster shows the
  // plus, yet a selected one still shows the tick: Use does not check the count, which callers
  // must do.
  check->SetActive(isUse);
  count->SetActive(!isUse && owned > 0);
  plus->SetActive(!isUse && owned <= 0);
  itemCount->SetText(std::to_string(owned));
}

int ReadyPopupItem::ItemCount() const { return Owned(ItemKind); }
