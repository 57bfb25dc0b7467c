/*
 * Provides the fixture for the navigation tests: a game whose screens are built from plain
 * handlers and note what they are told. The navigator sends a message, a Recorder turns it into a
 * line such as "A.OnEnterPopup(1)" and adds it to the list, and a test takes the list with
 * Heard(). A test can set onMessage to act in the middle of a change.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/navigation/scene.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "support/platform.h"

// A navigator with bare screens that write down every message they get: the scenes "Home" and "Map", the
// popups "A", "B" and "C", whose animations take half a second, and the overlay "Notice".
class Stage : public testing::Test {
 protected:
  static constexpr float kAnimationTime = 0.5f;

  template <class Base>
  class Recorder : public Base, public IAnimationHandler {
   public:
    explicit Recorder(Stage& stage) : stage(stage) {}

    const ClassTable& Class() const override {
      // Built once for each Base and shared by its recorders. The handlers therefore capture just
      // the message name and find their recorder through self; a captured this would tie them to
      // the first one.
      static const ClassTable table = [this] {
        ClassTable described{"Recorder", &Base::Class()};
        for (const char* message :
             {"DoDataExchange", "OnEnterScene", "OnDidEnterScene", "OnWillLeaveScene", "OnLeaveScene",
              "OnEnterPopup", "OnDidEnterPopup", "OnWillLeavePopup", "OnLeavePopup", "OnEnterUIOveray",
              "OnLeaveUIOveray", "OnEscape", "Ping"}) {
          described.messages[message] = [message](Component& self, const Value& argument) {
            static_cast<Recorder&>(self).Note(message, argument);
            return Value();
          };
        }
        return described;
      }();
      return table;
    }

    Routine CoShowAnimation() override { co_await Seconds{kAnimationTime}; }
    Routine CoHideAnimation() override { co_await Seconds{kAnimationTime}; }

   private:
    void Note(const char* message, const Value& argument) {
      std::string line = this->GetObject().Name() + "." + message;
      // An int is written as its value and an object as its name; other arguments leave no trace
      // in the line.
      if (const auto* number = argument.As<int>()) line += fmt::format("({})", *number);
      if (const auto* object = argument.As<Object>()) line += fmt::format("({})", object->Name());
      stage.heard.push_back(line);
      // Called after the line is stored, so messages caused by the hook come later in the list.
      if (stage.onMessage) stage.onMessage(line);
    }

    Stage& stage;
  };

  explicit Stage(GameSetup setup = {}) : game(GameWithPlatform(std::move(setup))) {
    BuildScreens(Object::Create("Stage"));
  }

  void BuildScreens(Object& roots) {
    Object& scenes = roots.AddChild("GameScene");
    Object& popups = roots.AddChild("PopupWnd");
    for (const char* name : {"Home", "Map"}) AddScreen<SceneHandler>(scenes, name, 3);
    for (const char* name : {"A", "B", "C"}) AddScreen<PopupHandler>(popups, name, 0);
    // A depth of 5.5 puts the overlay above the scenes at 3 and below the first popup at 6.
    AddScreen<OverlayHandler>(roots.AddChild("UIOverlay"), "Notice", 5.5f);
  }

  void EnterHome() {
    Scene::SetEnableAndroidEscapeEvent(true);
    Scene::ChangeTo("Home");
    Settle();
    heard.clear();
  }

  // Long enough for a whole scene fade, or for one popup to close and the next to open, at half a
  // second each.
  void Settle() { game.Wait(1.2); }
  // Empties the list as it returns it, so the next check sees just what came after this one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  bool IsCovered(const std::string& screen) const { return game.IsShown(screen + "/curtain"); }
  float DepthOf(const std::string& screen) const { return game.Get<Camera>(screen).depth; }

  std::vector<std::string> heard;
  std::function<void(const std::string&)> onMessage;
  // Declared last and so destroyed first: screens that still send messages while the game ends
  // find the list and the hook alive.
  Game game;

 private:
  template <class Base>
  void AddScreen(Object& root, const char* name, float depth) {
    Object& screen = root.AddChild(name);
    screen.Add<Recorder<Base>>(*this);
    screen.AddChild("cam").Add<Camera>().depth = depth;
    // The curtain starts hidden, so a screen counts as covered only after the navigator has shown
    // it.
    screen.AddChild("curtain").Add<BoxCollider>().GetObject().SetActive(false);
  }
};
