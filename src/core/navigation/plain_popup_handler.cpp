/*
 * Plays the popup sound on opening and closing unless Bubbles() says no, and closes by its
 * object's name; Close asks just once, where CloseWhenAllowed waits until it is permitted.
 */
#include "core/navigation/plain_popup_handler.h"

#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"

void PlainPopupHandler::OnEnterPopup(const Value&) {
  if (Bubbles()) TNSoundHelper::Play("popup");
}

void PlainPopupHandler::OnLeavePopup() {
  if (Bubbles()) TNSoundHelper::Play("popup");
}

void PlainPopupHandler::Click() { TNSoundHelper::Play("btn_click"); }

void PlainPopupHandler::Close(Value result) { Scene::ClosePopup(GetObject().Name(), std::move(result)); }

void PlainPopupHandler::ClickAndClose(Value result) {
  Click();
  Close(std::move(result));
}
