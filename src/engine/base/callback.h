#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Calls a stored callback, if there is one. It is moved out first, so it may store its successor.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& stored, Args&&... args) {
  if (auto callback = std::exchange(stored, nullptr)) callback(std::forward<Args>(args)...);
}

void ReportFailure(const std::exception& failure);

// Runs game code on behalf of the engine: a failure is logged and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  }
}

// Runs an action on every way out of a scope, also when a routine is stopped in the middle of it.
template <class Function>
class [[nodiscard]] OnScopeExit {
 public:
  explicit OnScopeExit(Function action) : action(std::move(action)) {}
  OnScopeExit(const OnScopeExit&) = delete;
  OnScopeExit& operator=(const OnScopeExit&) = delete;
  ~OnScopeExit() { Guarded(action); }

 private:
  Function action;
};

}  // namespace engine
