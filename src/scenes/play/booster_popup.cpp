/*
 * Builds the popup that offers a booster for coins or for a video. The handler goes on the root
 * first, because the dialog and the corner coins are set up with it; the finished labels, icons
 * and buttons are then stored in its fields.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/popups/booster_popup_handler.h"
#include "scenes/play/play_parts.h"
#include "scenes/play/play_screens.h"

using namespace kit;

void BuildBoosterPopup(Object& root) {
  auto& handler = root.Add<BoosterPopupHandler>();
  const Node panel = Dialog(root, handler, {}, {18.4f, 12.6f}, "OnClickClose");
  panel["close"].Silent();
  handler.title = panel["title"];

  const Node showcase = panel.Plate("showcase", "well_blue", {-4.6f, 1}, {6, 5.8f});
  showcase.Rays("rays", {}, 5.8f);
  const Node item = showcase.Icon("item", "icon_item_highlight", {0, 0.2f}, 3.9f);
  handler.itemIcon = item;
  // The first entry is the same icon as itemIcon. The joker stands in the same place, so the two
  // overlap if both are shown.
  handler.icons = {item, showcase.Image("joker", "card_joker", {0, 0.2f}).Turned(8)};
  handler.iconCount = showcase.Text("count", {}, {1.7f, -1.9f}, kBanner.Sized(1.4f));
  handler.desc = panel.Paragraph("description", {}, {3.4f, 1}, {8.4f, 5.4f}, kBody.Sized(0.95f));

  const Node buy = Priced(panel.Button("buy", Hue::GREEN, {}, {0, -3.8f})).WithIcon("icon_coin");
  handler.textCost = buy.OnClick("OnClickBuy").Silent()["label"];
  handler.btnVideoBuy =
      play_parts::FreeVideoButton(panel, {6, -3.5f}, Key("booster_video"), "OnClickVideoBuy");
  handler.textCoin = play_parts::CornerCoins(Node(root, handler), "OnClickStore");
}
