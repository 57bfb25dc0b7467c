#include "platform/diagnostics/debugger.h"

#include <execinfo.h>

#include <atomic>
#include <thread>

#include "engine/runtime/application.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/trace_listener.h"
#include "platform/native/native_interface.h"
#include "services/crash/crash_reporter.h"
#include "services/gameservices/game_services.h"
#include "services/services.h"

namespace Tarnwick::Diagnostics {
namespace {

using engine::LogLevel;
using HookChain = std::vector<Debugger::Application::LogCallback>;

constexpr int kMaxStackFrames = 24;
// BuildStackTrace and Assert.
constexpr int kOwnFrames = 2;

const std::thread::id mainThread = std::this_thread::get_id();
// These two are read from any thread, so they cannot be PerRun.
std::atomic<bool> enableLocalLog = false;
std::atomic<std::shared_ptr<const HookChain>> logCallback = std::make_shared<const HookChain>();

// Consent and readiness live on the main thread, so whatever depends on them is decided there.
void OnMainThread(Action action) {
  if (std::this_thread::get_id() != mainThread) return engine::Application::Post(std::move(action));
  engine::Guarded(action);
}

// Tells whether there is a device, without which the debugger only writes to the log.
bool Prepare() {
  if (!Services::Has<Device>()) return false;
  if (TraceListener::IsInitialized()) return true;
  TraceListener::Init({{"app_id", NativeInterface::GetBundleIdentifier()},
                       {"app_ver", NativeInterface::GetBundleVersion()},
                       {"store_type", ToText(PlatformContext::StoreType::GoogleStore)},
                       {"device_model", Services::Get<Device>().Model()}});
  return true;
}

void AddBreadcrumb(std::string_view message) {
  OnMainThread([line = std::string(message)] {
    if (Prepare() && Platform::MayReport() && Platform::CheckAndFixedFirebase()) {
      Services::Get<CrashReporter>().AddBreadcrumb(line);
    }
  });
}

void RecordFailedAssertion(const std::string& details) {
  OnMainThread([record = std::string(Debugger::assertPrefix) + details] {
    if (!Prepare() || Platform::MayReport()) engine::Log::Write(LogLevel::EXCEPTION, record);
  });
}

void CallHooks(LogLevel level, std::string_view line) {
  const auto chain = logCallback.load();
  for (const auto hook : *chain) hook(line, "", level);
}

}  // namespace

void Debugger::Log(std::string_view message) {
  if (enableLocalLog) engine::Log::Write(LogLevel::INFO, message);
  AddBreadcrumb(message);
}

void Debugger::LogWarning(std::string_view message) {
  engine::Log::Write(LogLevel::WARNING, message);
  AddBreadcrumb(message);
}

void Debugger::LogError(std::string_view message) {
  engine::Log::Write(LogLevel::ERROR, message);
  AddBreadcrumb(message);
}

bool Debugger::Assert(bool condition) {
  if (!condition) RecordFailedAssertion(BuildStackTrace(kOwnFrames));
  return condition;
}

bool Debugger::Assert(bool condition, std::string_view message) {
  if (!condition)
    RecordFailedAssertion(text::Replace(message, " ", "_") + "\n" + BuildStackTrace(kOwnFrames));
  return condition;
}

bool Debugger::EnableLocalLog() { return enableLocalLog; }

void Debugger::SetEnableLocalLog(bool enabled) {
  if (!enableLocalLog.exchange(enabled) && enabled) engine::AtEndOfRun([] { enableLocalLog = false; });
  if (Services::Has<GameServices>()) Services::Get<GameServices>().isDebugLogEnabled = enabled;
}

void Debugger::SetADID(const std::string& adid) {
  Prepare();
  TraceListener::AddDefaultTable("adid", adid);
}

[[gnu::noinline]] std::string Debugger::BuildStackTrace(int skipLine) {
  void* frames[kMaxStackFrames];
  const int count = backtrace(frames, kMaxStackFrames);
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames, count), std::free);
  if (!lines || count == 0) return "";
  return text::Join({lines.get() + std::clamp(skipLine, 0, count - 1), lines.get() + count}, "\n");
}

void Debugger::Application::RegisterLogCallback(LogCallback handler, bool doRegister) {
  if (!handler) {
    return engine::Log::Error(
        "Tarnwick.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : {}",
        text::ToText(doRegister));
  }
  static const engine::LogSink sink(CallHooks);
  for (auto present = logCallback.load();;) {
    auto changed = std::make_shared<HookChain>(*present);
    if (doRegister) {
      changed->push_back(handler);
    } else {
      std::erase(*changed, handler);
    }
    if (logCallback.compare_exchange_weak(present, changed)) return;
  }
}

}  // namespace Tarnwick::Diagnostics
