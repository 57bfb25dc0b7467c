#include "meta/popups/notice_popups.h"

#include "engine/text/label.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

void BuildQuitPopup(Object& root) {
  auto& handler = root.Add<QuitPopupHandler>();
  const Node panel = QuietDialog(root, handler, "quitapp_title", {17, 13.4f}, "OnClickNo");
  panel.Image("wobba", "wobba_sad", {0, 2}).Scaled(0.8f);
  panel.Text("text", Key("quitapp_text"), {0, -1.5f}, kBody.Sized(1), 14.5f);
  panel.Button("yes", Hue::CORAL, Key("quitapp_yes"), {-3.6f, -4.1f}, 6.6f).OnClick("OnClickYes").Silent();
  panel.Button("no", Hue::GREEN, Key("quitapp_no"), {3.6f, -4.1f}, 6.6f).OnClick("OnClickNo").Silent();
  const Node screen(root, handler);
  handler.textCoin = CornerCoins(screen);
  CornerSettings(screen);
}

void BuildStoreUpdatePopup(Object& root) {
  auto& handler = root.Add<StoreUpdatePopupHandler>();
  const Node panel = Dialog(root, handler, Key("storeupdate_title"), {19, 13.4f}, "OnCloseUpdatePopup");
  panel.Icon("icon", "app_icon", {-5, 1}, 5.4f);
  handler.description = panel.Paragraph("text", {}, {3.2f, 1}, {10, 6.8f}, kBody.Sized(0.9f));
  panel.Button("update", Hue::GREEN, Key("notice_ok"), {0, -4.1f}).OnClick("OnClickUpdateNow");
}

void BuildNetworkErrorPopup(Object& root) {
  auto& handler = root.Add<NetworkErrorPopupHandler>();
  const Node panel = QuietDialog(root, handler, "networkerror_title", {17, 12.4f});
  panel.Icon("disc", "btn_round_coral", {0, 2.2f}, 3.6f).Icon("icon", "icon_wifi_off", {0, 0.08f}, 2.2f);
  panel.Paragraph("text", Key("networkerror_text"), {0, -1}, {13, 2.5f}, kBody.Sized(0.9f));
  panel.Button("ok", Hue::GREEN, Key("notice_ok"), {0, -3.7f}).OnClick("OnClickClose").Silent();
}
