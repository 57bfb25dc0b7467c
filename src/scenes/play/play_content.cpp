/*
 * Registers the builders of the play screens under fixed names: one scene and its popups with
 * Screens, and the coin trail with Templates, since it is a pool item and not a screen.
 */
#include "play/coins/coin_flight.h"
#include "scenes/content.h"
#include "scenes/play/play_screens.h"
#include "scenes/screens.h"

void RegisterPlayContent() {
  Screens::AddScene("PlayScene", BuildPlayScene);
  Screens::AddPopup("ReadyPopup", BuildReadyPopup);
  Screens::AddPopup("BoosterPopup", BuildBoosterPopup);
  Screens::AddPopup("PlayQuitPopup", BuildPlayQuitPopup);
  Screens::AddPopup("HowToPlayPopup", BuildHowToPlayPopup);
  Screens::AddPopup("ResultPopup", BuildResultPopup);
  Screens::AddPopup("PackageClearPopup", BuildPackageClearPopup);
  engine::Templates::Register(CoinFlight::kPoolItem, BuildCoinTrail);
}
