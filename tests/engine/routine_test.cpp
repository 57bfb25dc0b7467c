/*
 * Steps coroutines frame by frame on one puppet and compares the order in which they append to a
 * shared story. A scope guard in the inner coroutines adds its "left" entry when the coroutine's
 * frame goes, whether it ended, was stopped or threw. One frame counts as 0.1 s, so a wait of 0.2
 * s ends in the second.
 */
#include "engine/engine_fixture.h"
#include "engine/routines/routines.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Routines : public EngineTest {
 protected:
  // The name is taken by value because the coroutine's frame must own what it reads after a wait.
  Routine CoTell(std::string name, float seconds) {
    const OnScopeExit leaving(Note(name + " left"));
    story.push_back(name + " began");
    co_await Seconds{seconds};
    story.push_back(name + " ended");
  }

  Routine CoEveryWait() {
    Routine inner = CoTell("inner", 0.2f);
    co_await inner;
    const RoutineHandle other = host.StartRoutine(CoTell("other", 0));
    co_await other;
    co_await EndOfFrame{};
    story.emplace_back("end of frame");
  }

  Routine CoAct(Action action) {
    const OnScopeExit leaving(Note("left"));
    co_await NextFrame{};
    action();
    story.emplace_back("acted");
    co_await NextFrame{};
    story.emplace_back("went on");
  }

  Routine CoAround(Action action) {
    Routine inner = CoAct(std::move(action));
    co_await inner;
    story.emplace_back("outer went on");
  }

  Puppet& host = Object::Create("host").Add<Puppet>();
};

TEST_F(Routines, BeginAtOnceAndGoOnInTheFrameInWhichTheirWaitEnds) {
  host.StartRoutine(CoEveryWait());
  Frames();
  EXPECT_THAT(TakeStory(), ElementsAre("inner began"));
  Frames();
  EXPECT_THAT(TakeStory(), ElementsAre("inner ended", "inner left", "other began"));
  Frames();
  EXPECT_THAT(TakeStory(), ElementsAre("other ended", "other left", "end of frame"));
}

TEST_F(Routines, WaitInScaledTime) {
  Clock::SetTimeScale(0);
  host.RunAfter(0.1f, Note("done"));
  Frames(5);
  EXPECT_THAT(story, IsEmpty());
  Clock::SetTimeScale(1);
  Frames();
  EXPECT_THAT(story, ElementsAre("done"));
}

// A stop from inside lets the code run on to its next co_await, so "acted" is told but "went on"
// and "outer went on" are not. Destroying comes last, since the earlier rounds use the host again.
TEST_F(Routines, MayBeStoppedFromInside) {
  RoutineHandle handle;
  const Action stops[] = {[&] { handle.Stop(); }, [&] { host.GetObject().SetActive(false); },
                          [&] { host.Destroy(); }};
  for (const Action& stop : stops) {
    host.GetObject().SetActive(true);
    handle = host.StartRoutine(CoAround(stop));
    Frames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeStory(), ElementsAre("acted", "left"));
  }
}

// The throw skips "acted", unwinding still tells "left", and the error leaves CoAround through its
// co_await, so "outer went on" is missing too.
TEST_F(Routines, ThatFailAreReportedAndTakeTheirCallerWithThem) {
  log.ExpectError("broken");
  const RoutineHandle handle = host.StartRoutine(CoAround([] { throw std::runtime_error("broken"); }));
  Frames(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(story, ElementsAre("left"));
}

}  // namespace
