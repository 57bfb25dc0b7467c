#pragma once

#include "services/plugin/native_plugin.h"

namespace Tarnwick {

// Logs each time that the system asks the app to give memory back.
class MemoryReporter final : public MemoryListener {
 public:
  static void StartReporting();

  void onTrimMemory(int level, const std::string& pss) override;

 private:
  explicit MemoryReporter(int systemMegabytes) : systemMegabytes(systemMegabytes) {}

  // Read beforehand, because the plugin may call from any thread.
  int systemMegabytes;
};

}  // namespace Tarnwick
