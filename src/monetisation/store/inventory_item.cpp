/*
 * Builds an item by looking up the template of the given id and copying it whole.
 */
#include "monetisation/store/inventory_item.h"

#include "monetisation/store/dizud_izuv_context.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick {

InventoryItem::InventoryItem(std::string_view templateId) : id(templateId), hidden(false) {
  const InventoryItem* pattern =
      Context::DizudIzuv() ? Context::DizudIzuv()->GetInventoryItemByID(id) : nullptr;
  if (!Debugger::Assert(pattern, "Inventory Item Not Found : " + id)) return;
  *this = *pattern;
  // Template counts of -1 and -5 both become kInfiniteCount, so later comparisons meet one value.
  if (count < 0) count = kInfiniteCount;
}

}  // namespace Tarnwick
