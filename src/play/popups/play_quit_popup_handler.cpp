/*
 * Asks for confirmation and hands the caller's own parameter back as the answer. The value is kept
 * from opening until Yes closes the popup with it; No and the back key both close through OnEscape
 * without a value, which the opener can read as staying.
 */
#include "play/popups/play_quit_popup_handler.h"

#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"

const ClassTable& PlayQuitPopupHandler::Class() const {
  static const ClassTable table =
      Describe<PlayQuitPopupHandler>("PlayQuitPopupHandler", PopupHandler::Class())
          .Message("OnClickYes", &PlayQuitPopupHandler::OnClickYes)
          .Message("OnClickNo", &PlayQuitPopupHandler::OnClickNo);
  return table;
}

void PlayQuitPopupHandler::OnEnterPopup(const Value& param) {
  // Anything but a string is replaced by an empty value, so Yes then closes just as No does.
  // Assigning on each opening also drops the destination of the previous one.
  nextScene = param.Expect<std::string>(kName) ? param : Value();
  TNSoundHelper::Play("popup");
}

void PlayQuitPopupHandler::OnLeavePopup() { TNSoundHelper::Play("popup"); }

void PlayQuitPopupHandler::OnEscape() { Scene::ClosePopup(kName); }

void PlayQuitPopupHandler::OnClickYes() {
  TNSoundHelper::Play("btn_click");
  Scene::ClosePopup(kName, nextScene);
}

void PlayQuitPopupHandler::OnClickNo() {
  TNSoundHelper::Play("btn_click");
  OnEscape();
}
