/*
 * Registers one reporter per run with the plugin and logs its memory warnings.
 */
#include "platform/native/memory_reporter.h"

#include "engine/prelude.h"
#include "services/device/device.h"
#include "services/services.h"

namespace Tarnwick {
namespace {

PerRun<std::shared_ptr<MemoryReporter>> mr;

}  // namespace

void MemoryReporter::StartReporting() {
  if (*mr) return Log::Warning("MemoryReporter aleady running...");
  // The constructor is private, so make_shared could not reach it.
  mr->reset(new MemoryReporter(Services::Get<Device>().SystemMemoryMegabytes()));
  Services::Get<NativePlugin>().SetMemoryListener(*mr);
}

void MemoryReporter::onTrimMemory(int level, const std::string& pss) {
  // A pss of "210" on a device with 4096 MB is logged as "210/4096mb".
  Log::Info("MemoryReporter.OnTrimMemory({0}) : {1}mb", level, fmt::format("{}/{}", pss, systemMegabytes));
}

}  // namespace Tarnwick
