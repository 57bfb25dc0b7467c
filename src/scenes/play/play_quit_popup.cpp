/*
 * Builds the question whether to quit, on top of the kit's Notice. Closing it and the "no" button
 * both send OnClickNo, so dismissing the popup has the same effect as refusing.
 */
#include "play/popups/play_quit_popup_handler.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play_screens.h"

using namespace kit;

void BuildPlayQuitPopup(Object& root) {
  auto& handler = root.Add<PlayQuitPopupHandler>();
  const Node panel =
      Notice(root, handler, Key("playquit_title"), "wobba_sad", Key("playquit_text"), "OnClickNo");
  panel["close"].Silent();
  panel.Button("yes", Hue::CORAL, Key("playquit_yes"), {-4, kNoticeButtonY}).OnClick("OnClickYes").Silent();
  panel.Button("no", Hue::GREEN, Key("playquit_no"), {4, kNoticeButtonY}).OnClick("OnClickNo").Silent();
}
