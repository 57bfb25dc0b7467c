#pragma once

#include "engine/prelude.h"

// The protocol between the navigator and the screens. The navigator tells the kinds of screen apart by these
// interfaces, and calls them by messages of the same names.

class IHandlerBase {
 public:
  // Right after the screen is activated, before its enter message.
  virtual void DoDataExchange() = 0;

 protected:
  ~IHandlerBase() = default;
};

// In all three, a screen that was given no parameter gets its own object as `param`.
class IGameScene : public IHandlerBase {
 public:
  virtual void OnEnterScene(const Value& param) = 0;
  virtual void OnLeaveScene() = 0;

 protected:
  ~IGameScene() = default;
};

class IPopupWnd : public IHandlerBase {
 public:
  virtual void OnEnterPopup(const Value& param) = 0;
  virtual void OnLeavePopup() = 0;

 protected:
  ~IPopupWnd() = default;
};

class IUIOverlay : public IHandlerBase {
 public:
  virtual void OnEnterUIOveray(const Value& param) = 0;
  virtual void OnLeaveUIOveray() = 0;

 protected:
  ~IUIOverlay() = default;
};

// For a component of a popup: the navigator waits for these when the popup opens and closes.
class IAnimationHandler {
 public:
  virtual Routine CoShowAnimation() = 0;
  virtual Routine CoHideAnimation() = 0;

 protected:
  ~IAnimationHandler() = default;
};

// The bases of the handlers. Their class tables hold the protocol's messages, so a handler overrides what it
// needs and describes only its own: Describe<QuitPopupHandler>("QuitPopupHandler", PopupHandler::Class()).

class SceneHandler : public Component, public IGameScene {
 public:
  const ClassTable& Class() const override;
  void DoDataExchange() override {}
  void OnEnterScene(const Value& /*param*/) override {}
  void OnLeaveScene() override {}
  // The back key.
  virtual void OnEscape() {}
};

class PopupHandler : public Component, public IPopupWnd {
 public:
  const ClassTable& Class() const override;
  void DoDataExchange() override {}
  void OnEnterPopup(const Value& /*param*/) override {}
  void OnLeavePopup() override {}
  // The back key.
  virtual void OnEscape() {}

 protected:
  // Closes the popup as soon as the navigator allows it, which is once no popup opens or closes and this one
  // is on top. A refused close would leave a popup on screen that no longer answers to anything.
  void CloseWhenAllowed(Value result = {});

 private:
  Routine CoCloseWhenAllowed(Value result);
};

class OverlayHandler : public Component, public IUIOverlay {
 public:
  const ClassTable& Class() const override;
  void DoDataExchange() override {}
  void OnEnterUIOveray(const Value& /*param*/) override {}
  void OnLeaveUIOveray() override {}
};
