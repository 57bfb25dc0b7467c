/*
 * Checks which box lies under a point of the screen, in which frames presses and clicks reach a
 * listener, and how the view fits windows of extreme shapes. Input is pushed into a queue and
 * delivered as frames run, so the tests push first, run frames and then read what was heard.
 */
#include "engine/input/input.h"
#include "engine/engine_fixture.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/screen.h"

namespace {

using engine::Input, engine::Key, engine::PointerEvent, engine::Screen;
using testing::ElementsAre;

// Notes each event with the number of its frame, so one list shows both order and timing.
class Listener : public Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override {
    heard.push_back(fmt::format("down {}", Clock::FrameCount()));
  }
  void OnPointerClick(const PointerEvent&) override {
    heard.push_back(fmt::format("click {}", Clock::FrameCount()));
  }
  std::vector<std::string> heard;
};

class Pointing : public EngineTest {
 protected:
  static Object& Box(std::string name, Vec3 position, Object* parent = nullptr) {
    Object& box = Object::Create(std::move(name), parent);
    box.GetTransform().SetLocalPosition(position);
    box.Add<BoxCollider>(Vec2(2, 6));
    return box;
  }
  std::string HitAt(Vec2 world) const {
    const BoxCollider* hit = BoxCollider::At(camera.WorldToScreen(world));
    return hit ? hit->GetObject().Name() : "";
  }

  Camera& camera = Object::Create("camera").Add<Camera>();
};

TEST_F(Pointing, HitsWhatIsDrawnInFront) {
  Box("near", {0, 0, -5}).GetTransform().SetLocalEulerAngles({0, 0, 90});
  Box("far", {0, 0, 0});
  EXPECT_EQ(HitAt({0, 0}), "near");
  // Turned by 90 degrees, the long side of "near" lies along x. It therefore covers x 2.5, while
  // at y 2.5 only the upright "far" is left.
  EXPECT_EQ(HitAt({2.5f, 0}), "near");
  EXPECT_EQ(HitAt({0, 2.5f}), "far");

  Object& popup = Object::Create("popup");
  popup.AddChild("cam").Add<Camera>().depth = 1;
  Box("button", {0, 0, 9}, &popup);
  // The button lies deeper than "near", 9 against -5, yet the depth of its own camera counts
  // before z.
  EXPECT_EQ(HitAt({0, 0}), "button");
  popup.Add<engine::ClipRect>(Rect{{-9, 1}, {9, 9}});
  // The clip starts at y 1, so the button cannot be hit at y 0 but still can at y 2.
  EXPECT_EQ(HitAt({0, 0}), "near");
  EXPECT_EQ(HitAt({0, 2}), "button");
}

TEST_F(Pointing, DeliversAClickOfOneFrameOverTwoAndWhereItHappened) {
  const Listener& listener = Box("box", {0, 0, 0}).Add<Listener>();
  Input::PushMouseMove(Screen::Size() / 2.0f);
  Input::PushKey(Key::MOUSE_LEFT, true);
  Input::PushKey(Key::MOUSE_LEFT, false);
  // Moves the pointer away before any frame has run; the press and release must still land where
  // they were pushed.
  Input::PushMouseMove({0, 0});
  Input::PushTouch(7, engine::TouchPhase::Began, Screen::Size() / 2.0f);
  Input::PushTouch(7, engine::TouchPhase::Ended, Screen::Size() / 2.0f);
  Frames(5);
  // Press and release take a frame each though pushed together, and the touch waits for the mouse:
  // frames 1 and 2, then 3 and 4. The fifth frame shows that nothing follows.
  EXPECT_THAT(listener.heard, ElementsAre("down 1", "click 2", "down 3", "click 4"));
}

TEST_F(Pointing, TheViewHoldsTheDesignAndIsLetterboxedBeyondItsLimits) {
  Screen::SetWindowSize(800, 800);
  EXPECT_EQ(Screen::Size(), Vec2(800, 600));
  EXPECT_NEAR(camera.ViewSize().x, Screen::kDesignView.x, 1e-3);
  // Of 800 rows 600 are used, leaving a bar of 100 above and below. Window rows count downwards,
  // so row 700 is the bottom edge of the view, 0 on the screen.
  EXPECT_EQ(Screen::FromWindow({0, 700}), Vec2(0, 0));
  Screen::SetWindowSize(3000, 1000);
  EXPECT_EQ(Screen::Size(), Vec2(2400, 1000));
  EXPECT_EQ(camera.ViewSize().y, 20);
}

}  // namespace
