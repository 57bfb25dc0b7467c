#pragma once

#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

// What a routine can wait for, besides another Routine or a RoutineHandle.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float count;
};
struct RealSeconds {
  float count;
};

struct RunningRoutine;

// Refers to a routine that was started. It may outlive the routine; an empty handle counts as ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  // Ends the routine where it waits, destroying its locals. From inside, it ends at its next wait.
  void Stop() const;

 private:
  friend class Routines;
  std::weak_ptr<RunningRoutine> routine;
};

// A procedure that runs over several frames:
//
//   Routine Popup::CoClose(float delay) {
//     co_await Seconds{delay};
//     Routine hide = CoHide();
//     co_await hide;
//   }
//
// It does nothing until it is started (Component::StartRoutine) or awaited. Take parameters by value and
// never write one as a capturing lambda. A routine must be named before it is awaited, because g++ 12
// frees temporaries inside an await expression twice.
class [[nodiscard]] Routine {
 public:
  struct Wait {
    enum class Kind { NEXT_FRAME, END_OF_FRAME, SECONDS, REAL_SECONDS, ROUTINE };
    Kind kind = Kind::NEXT_FRAME;
    float seconds = 0;
    RoutineHandle routine;
  };
  class promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool IsDone() const { return !coroutine || coroutine.done(); }
  // Runs to the next wait, whatever the last one was; false once the routine has ended.
  bool Step();
  // What the last step stopped for.
  const Wait& Waiting() const;

 private:
  using Coroutine = std::coroutine_handle<promise_type>;
  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

class Routine::promise_type {
 public:
  struct Pause {
    bool isOver;
    bool await_ready() const noexcept { return isOver; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Pause await_transform(NextFrame) { return PauseFor({Wait::Kind::NEXT_FRAME}); }
  Pause await_transform(EndOfFrame) { return PauseFor({Wait::Kind::END_OF_FRAME}); }
  Pause await_transform(Seconds seconds) { return PauseFor({Wait::Kind::SECONDS, seconds.count}); }
  Pause await_transform(RealSeconds seconds) { return PauseFor({Wait::Kind::REAL_SECONDS, seconds.count}); }
  Pause await_transform(const RoutineHandle& other);
  // Runs the other routine as a part of this one, from this very step on. If it fails, so does this one.
  Pause await_transform(Routine& other);
  void await_transform(RoutineHandle&&) = delete;
  void await_transform(Routine&&) = delete;

 private:
  friend class Routine;
  Pause PauseFor(Wait next);

  Wait wait;
  Routine* inner = nullptr;
  std::exception_ptr failure;
};

}  // namespace engine
