/*
 * Drives tweens on one transform with frames of 0.1 s and compares its position or rotation, and
 * the callbacks noted in the story, with values worked out by hand. Linear easing makes the
 * expected position a plain fraction of the way. Tweens are started and then advanced by Frames,
 * while Complete and Kill reach them by id, even from within their own callbacks.
 */
#include "engine/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweening : public EngineTest {
 protected:
  Tween MoveX(float to, float seconds) {
    return tween::LocalMoveX(transform, to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return transform.LocalPosition().x; }

  Transform& transform = Object::Create("a").GetTransform();
};

TEST(Ease, MatchesTheStandardCurves) {
  const std::tuple<Ease, float, float> points[] = {
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutSine, 0.75f, 0.853553f}, {Ease::OutElastic, 0.15f, 1.353553f}};
  for (const auto& [ease, time, value] : points) {
    // The elastic curve takes this number as its amplitude: with 1, its value at 0.15 is 1 +
    // 2^-1.5, or 1.353553.
    const float overshoot = ease == Ease::OutElastic ? 1 : engine::Easing::kStandardOvershoot;
    EXPECT_NEAR((engine::Easing{ease, overshoot}.At(time, 1)), value, 1e-4) << static_cast<int>(ease);
  }
}

// The move starts from 2, the place at the end of the delay, not from 0. After 0.4 s it is halfway
// from 2 to 10, at 6; after 0.7 s it is a quarter of the way back, at 8; after 0.8 s it rests at
// 2, and "done" is told once for both loops.
TEST_F(Tweening, ReadsItsStartAfterTheDelayAndLoopsBackAndForth) {
  MoveX(10, 0.4f).SetDelay(0.2f).SetLoops(2, Loop::YOYO).OnComplete(Note("done"));
  Frames();
  transform.SetLocalX(2);
  Frames(3);
  EXPECT_NEAR(X(), 6, 1e-4);
  Frames(3);
  EXPECT_NEAR(X(), 8, 1e-4);
  Frames(3);
  EXPECT_EQ(X(), 2);
  EXPECT_THAT(story, ElementsAre("done"));
}

// From 0 to 350 the short way is 10 degrees backwards, hence 355 at half time. The full turn from
// 350 to 10 passes 180, where the short way would pass 0.
TEST_F(Tweening, TurnsTheShortWayOrThroughEveryDegree) {
  tween::LocalRotate(transform, {0, 0, 350}, 0.2f).SetEase(Ease::Linear);
  Frames();
  EXPECT_NEAR(transform.LocalEulerAngles().z, 355, 1e-3);
  Frames();
  tween::LocalRotate(transform, {0, 0, 10}, 0.2f, Turn::FULL).SetEase(Ease::Linear);
  Frames();
  EXPECT_NEAR(transform.LocalEulerAngles().z, 180, 1e-3);
}

TEST_F(Tweening, FollowsAPathThroughItsPoints) {
  tween::Path(transform, {{5, 5, 0}, {10, 0, 0}}, 0.2f).SetEase(Ease::Linear);
  Frames();
  EXPECT_LT(glm::distance(transform.Position(), Vec3(5, 5, 0)), 1e-2);
  Frames();
  EXPECT_EQ(transform.Position(), Vec3(10, 0, 0));
}

// One pass lasts 0.2 s, so the first frame of 0.25 s finishes it and goes 0.05 s into the second,
// halfway from 0 to 4. The callback still sees exactly 4, although the frame jumps past that
// moment.
TEST_F(Tweening, ASequenceKeepsItsOrderThroughOneLongFrameAndThroughLoops) {
  Sequence(transform)
      .Append(MoveX(4, 0.1f).OnComplete(Note("there")))
      .AppendCallback([&] { story.push_back(text::ToText(X())); })
      .Append(MoveX(8, 0.1f))
      .SetLoops(2);
  Frames(1, 0.25);
  EXPECT_NEAR(X(), 2, 1e-4);
  Frames(1, 0.25);
  EXPECT_EQ(X(), 8);
  EXPECT_THAT(story, ElementsAre("there", "4", "there", "4"));
}

TEST_F(Tweening, CompletingRunsTheCallbacksThatWereAskedFor) {
  const std::pair<Callbacks, std::vector<std::string>> cases[] = {
      {Callbacks::NONE, {}}, {Callbacks::OWN, {"own"}}, {Callbacks::ALL, {"inner", "own"}}};
  for (const auto& [callbacks, expected] : cases) {
    transform.SetLocalX(0);
    Sequence(transform)
        .Append(MoveX(4, 1))
        .AppendCallback(Note("inner"))
        .SetId("move")
        .OnComplete(Note("own"));
    Tweens::Complete("move", callbacks);
    EXPECT_EQ(X(), 4);
    // These 2 s outlast the move of 1 s, so a callback that was only put off would show up here.
    Frames(20);
    EXPECT_EQ(TakeStory(), expected);
  }
}

TEST_F(Tweening, MayBeKilledOrCompletedFromItsOwnCallbacks) {
  Sequence(transform)
      .AppendCallback([] { Tweens::Kill("a"); })
      .Append(MoveX(4, 0.1f))
      .SetId("a")
      .OnComplete(Note("a"));
  Frames(3);
  EXPECT_EQ(X(), 0);
  Sequence(transform)
      .AppendCallback([] { Tweens::Complete("b"); })
      .Append(MoveX(4, 9))
      .SetId("b")
      .OnComplete([&] {
        // Completing again from the completion callback must not call it a second time, and the
        // callback must survive Kill, since it still uses its capture to reach the story.
        Tweens::Complete("b");
        Tweens::Kill("b");
        story.emplace_back("b");
      });
  Frames(3);
  EXPECT_EQ(X(), 4);
  EXPECT_THAT(story, ElementsAre("b"));
}

// The nested move belongs to the transform and the sequence to another owner that lives on, so it
// is the move's own owner that ends it. Five frames outlast its 0.3 s, so "nested" would have been
// told by then.
TEST_F(Tweening, EndsWithItsOwnerAlsoInsideASequence) {
  const Tracked other;
  const Tween alone = MoveX(4, 0.3f).OnComplete(Note("done"));
  Sequence(other).Append(MoveX(4, 0.3f).OnComplete(Note("nested")));
  transform.GetObject().Destroy();
  Frames(5);
  EXPECT_FALSE(alone.IsActive());
  EXPECT_THAT(story, IsEmpty());
}

}  // namespace
