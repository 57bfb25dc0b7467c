#pragma once

#include <memory>
#include <stdexcept>

#include "engine/base/per_run.h"

// The way to the device and everything beyond it: one implementation for each service interface, chosen by
// the program at start (app/local_services.cpp) and kept for the run.
class Services {
 public:
  template <class Interface>
  static Interface& Get() {
    if (!*slot<Interface>) throw std::logic_error("A service that nobody provides was asked for");
    return **slot<Interface>;
  }

  template <class Interface>
  static bool Has() {
    return *slot<Interface> != nullptr;
  }

  template <class Interface, class Implementation, class... Args>
  static Implementation& Provide(Args&&... args) {
    auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& provided = *service;
    *slot<Interface> = std::move(service);
    return provided;
  }

 private:
  template <class Interface>
  static inline engine::PerRun<std::unique_ptr<Interface>> slot;
};
