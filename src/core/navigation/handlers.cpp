/*
 * Registers the navigator's messages for the three kinds of screen and holds the waiting close of
 * popups. The tables point at virtual methods, so a message reaches a derived handler's override
 * without another entry. Each table is built once, on the first call of its Class().
 */
#include "core/navigation/handlers.h"

#include "core/navigation/scene.h"

const ClassTable& SceneHandler::Class() const {
  static const ClassTable table = Describe<SceneHandler>("SceneHandler", Component::Class())
                                      .Message("DoDataExchange", &SceneHandler::DoDataExchange)
                                      .Message("OnEnterScene", &SceneHandler::OnEnterScene)
                                      .Message("OnLeaveScene", &SceneHandler::OnLeaveScene)
                                      .Message("OnEscape", &SceneHandler::OnEscape);
  return table;
}

const ClassTable& PopupHandler::Class() const {
  static const ClassTable table = Describe<PopupHandler>("PopupHandler", Component::Class())
                                      .Message("DoDataExchange", &PopupHandler::DoDataExchange)
                                      .Message("OnEnterPopup", &PopupHandler::OnEnterPopup)
                                      .Message("OnLeavePopup", &PopupHandler::OnLeavePopup)
                                      .Message("OnEscape", &PopupHandler::OnEscape);
  return table;
}

void PopupHandler::CloseWhenAllowed(Value result) { StartRoutine(CoCloseWhenAllowed(std::move(result))); }

Routine PopupHandler::CoCloseWhenAllowed(Value result) {
  // ClosePopup acts on the top popup and is refused during an opening or closing, so all three
  // conditions are checked again after each frame. With another popup on top, this waits until
  // that one is gone.
  while (Scene::IsPopupShowing() || Scene::IsPopupClosing() || Scene::CurrentPopup() != &GetObject()) {
    co_await NextFrame{};
  }
  Scene::ClosePopup(GetObject().Name(), std::move(result));
}

// Has no back key message, unlike the other two.
const ClassTable& OverlayHandler::Class() const {
  static const ClassTable table = Describe<OverlayHandler>("OverlayHandler", Component::Class())
                                      .Message("DoDataExchange", &OverlayHandler::DoDataExchange)
                                      .Message("OnEnterUIOveray", &OverlayHandler::OnEnterUIOveray)
                                      .Message("OnLeaveUIOveray", &OverlayHandler::OnLeaveUIOveray);
  return table;
}
