/*
 * Builds the popups that tell the player something or ask for a short answer: quitting, a store
 * update, a page address and a network error. A builder adds its handler first, then makes a panel
 * with Notice or Dialog and puts the buttons on it. Taps reach the handler as message names, so
 * these strings must match what it listens for.
 */
#include "meta/popups/notice_popups.h"

#include "engine/text/label.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

void BuildQuitPopup(Object& root) {
  auto& handler = root.Add<QuitPopupHandler>();
  // The cross sends the same message as the "no" button, so closing the popup means staying in the
  // game.
  const Node panel =
      Notice(root, handler, Key("quitapp_title"), "wobba_sad", Key("quitapp_text"), "OnClickNo");
  panel["close"].Silent();
  panel.Button("yes", Hue::CORAL, Key("quitapp_yes"), {-4, kNoticeButtonY}).OnClick("OnClickYes").Silent();
  panel.Button("no", Hue::GREEN, Key("quitapp_no"), {4, kNoticeButtonY}).OnClick("OnClickNo").Silent();
  const Node screen(root, handler);
  handler.textCoin = CornerCoins(screen);
  CornerSettings(screen);
}

void BuildStoreUpdatePopup(Object& root) {
  auto& handler = root.Add<StoreUpdatePopupHandler>();
  const Node panel = Notice(root, handler, Key("storeupdate_title"), "app_icon", {}, "OnCloseUpdatePopup");
  // The notice is built without a text, and the handler gets the node to fill in.
  handler.description = panel["text"];
  panel.Button("update", Hue::GREEN, Key("notice_ok"), {0, kNoticeButtonY}).OnClick("OnClickUpdateNow");
}

void BuildPageNoticePopup(Object& root) {
  auto& handler = root.Add<PageNoticePopupHandler>();
  const Node panel = Dialog(root, handler, Key("pagenotice_title"), {20.4f, 12.8f}, "OnClickClose");
  panel["close"].Silent();
  panel.Paragraph("text", Key("pagenotice_text"), {0, 3}, {17.6f, 2.2f});
  panel.Well("well", {0, -0.3f}, {17.6f, 3});
  // Empty until the handler writes the address. It shares its centre with the well, which leaves
  // 0.5 free at the sides and 0.2 above and below.
  handler.address = panel.Paragraph("address", {}, {0, -0.3f}, {16.6f, 2.6f}, kBody.Sized(0.72f));
  panel.Button("ok", Hue::GREEN, Key("notice_ok"), {0, kNoticeButtonY}).OnClick("OnClickClose").Silent();
}

void BuildNetworkErrorPopup(Object& root) {
  auto& handler = root.Add<NetworkErrorPopupHandler>();
  const Node panel = Notice(root, handler, Key("networkerror_title"), "wobba_sleep", Key("networkerror_text"),
                            "OnClickClose");
  panel["close"].Silent();
  // The icon is a child of the disc, so its offset counts from the disc's centre.
  panel.Icon("disc", "btn_round_coral", {-3.5f, -0.7f}, 2).Icon("icon", "icon_wifi_off", {0, 0.04f}, 1.25f);
  panel.Button("ok", Hue::GREEN, Key("notice_ok"), {0, kNoticeButtonY}).OnClick("OnClickClose").Silent();
}
