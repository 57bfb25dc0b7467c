/*
 * Owns a coroutine and runs it one wait at a time. Step goes down to the innermost awaited routine
 * and resumes the outer body only when that one has ended; Waiting follows the same chain to the
 * wait that counts.
 */
#include "engine/routines/routine.h"

#include <utility>

namespace engine {

Routine::Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old coroutine is destroyed on return, after the new one is in place. Moving a routine onto
  // itself keeps its coroutine.
  const Routine previous(std::exchange(coroutine, std::exchange(other.coroutine, {})));
  return *this;
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

bool Routine::Step() {
  if (IsDone()) return false;
  promise_type& promise = coroutine.promise();
  if (promise.inner && promise.inner->Step()) return true;
  // Cleared before resuming, because the body may destroy the inner routine or await another.
  promise.inner = nullptr;
  coroutine.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  return !coroutine.done();
}

const Routine::Wait& Routine::Waiting() const {
  const promise_type& promise = coroutine.promise();
  return promise.inner ? promise.inner->Waiting() : promise.wait;
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
  return other.IsRunning() ? PauseFor({Wait::Kind::ROUTINE, 0, other}) : Pause{true};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine& other) {
  // If the other routine ends in this first step, inner stays null and the awaiting body goes on
  // without a pause.
  if (other.Step()) inner = &other;
  return {inner == nullptr};
}

Routine::promise_type::Pause Routine::promise_type::PauseFor(Wait next) {
  wait = std::move(next);
  return {false};
}

}  // namespace engine
