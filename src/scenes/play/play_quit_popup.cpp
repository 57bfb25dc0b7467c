#include "play/popups/play_quit_popup_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play_screens.h"

using namespace kit;

void BuildPlayQuitPopup(Object& root) {
  auto& handler = root.Add<PlayQuitPopupHandler>();
  const Node panel = Dialog(root, handler, Key("playquit_title"), {19, 12}, "OnClickNo");
  panel["close"].Silent();
  panel.Icon("wobba", "wobba_sad", {-5, 0.9f}, 6.2f);
  panel.Paragraph("text", Key("playquit_text"), {3, 0.9f}, {9.6f, 5}, kBody.Sized(0.95f));
  panel.Button("yes", Hue::CORAL, Key("playquit_yes"), {-4, -3.5f}).OnClick("OnClickYes").Silent();
  panel.Button("no", Hue::GREEN, Key("playquit_no"), {4, -3.5f}).OnClick("OnClickNo").Silent();
}
