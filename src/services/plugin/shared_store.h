#pragma once

#include <string>

#include "engine/base/per_run.h"

// The plugin's store that the maker's apps share on a phone. No other app is there to share with here, so
// it only learns whose it is.
class SharedStore {
 public:
  static constexpr const char* kClassName = "com.tarnwick.common.SharedData";

  static SharedStore& getInstance() {
    static engine::PerRun<SharedStore> instance;
    return *instance;
  }

  void Inititialize(std::string packageName) { application = std::move(packageName); }
  const std::string& Application() const { return application; }

 private:
  std::string application;
};
