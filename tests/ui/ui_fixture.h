#pragma once

#include "core/navigation/handlers.h"
#include "engine/render/camera.h"
#include "scenes/kit/kit.h"
#include "support/game.h"

// A screen's handler that notes which buttons reached it.
class NotingHandler : public PopupHandler {
 public:
  const ClassTable& Class() const override {
    static const ClassTable table = Describe<NotingHandler>("NotingHandler", PopupHandler::Class())
                                        .Message("OnClick", &NotingHandler::OnClick)
                                        .Message("CoOnClick", &NotingHandler::CoOnClick);
    return table;
  }

  std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

  // Runs at the end of either handler.
  Action then;

 private:
  void OnClick(TouchUIItem& item) {
    clicks.push_back(item.GetObject().Name());
    CallOnce(then);
  }
  Routine CoOnClick(TouchUIItem& item) {
    clicks.push_back(item.GetObject().Name());
    return CoThenAfterASecond();
  }
  Routine CoThenAfterASecond() {
    co_await Seconds{1};
    CallOnce(then);
  }

  std::vector<std::string> clicks;
};

// The game without any scene, and one screen that the test builds with the kit. Points are world points.
class UiTest : public testing::Test {
 protected:
  UiTest() {
    Object::Create("Main Camera").Add<Camera>();
    // The first touch is reported, and without the boot there is nobody to report to.
    game.AllowError("Can not use Firebasere");
  }

  Object& BuildRoot(const std::function<void(Object&)>& build) {
    Object& root = Object::Build("Screen", nullptr, [&](Object& object) {
      handler = object.Add<NotingHandler>();
      build(object);
    });
    game.Frames(2);
    return root;
  }
  Object& Build(const std::function<void(kit::Node)>& build) {
    return BuildRoot([&](Object& root) { build(kit::SceneFrame(root, *handler)); });
  }

  static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(point); }
  void PressAt(Vec2 point) { game.PressAt(OnScreen(point)); }
  void MoveTo(Vec2 point, double seconds = 0) { game.MoveTo(OnScreen(point), seconds); }
  void TapAt(Vec2 point) { game.TapAt(OnScreen(point)); }
  void Drag(Vec2 from, Vec2 to, double seconds) { game.Drag(OnScreen(from), OnScreen(to), seconds); }
  Vec3 PlaceOf(std::string_view path) const { return game.Get(path).GetTransform().Position(); }
  Vec3 ScaleOf(std::string_view path) const { return game.Get(path).GetTransform().LocalScale(); }

  Game game{{.boots = false}};
  Ref<NotingHandler> handler;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << text::ToText(Vec2(arg));
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.005f;
}
