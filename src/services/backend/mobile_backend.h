#pragma once

#include <functional>
#include <optional>

// The client that analytics, crash reports, push and remote configuration all depend on. It starts to check
// its dependencies when the program does.
class MobileBackend {
 public:
  virtual ~MobileBackend() = default;

  // Whether the backend is available; nothing while the check still runs.
  virtual std::optional<bool> Availability() const = 0;
  // Gives the same answer later, perhaps on another thread.
  virtual void CheckDependencies(std::function<void(bool isAvailable)> done) = 0;

  virtual void Start() = 0;
  virtual void Release() = 0;
};
