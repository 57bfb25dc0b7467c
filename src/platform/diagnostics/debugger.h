#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace Tarnwick::Diagnostics {

// The game's one way to log and to assert. It decides what reaches the engine log and what is attached to
// crash reports. Nothing here throws or stops the caller, and any thread may log.
class Debugger {
 public:
  // The chain of hooks that hear every line of the engine log.
  class Application {
   public:
    using LogCallback = void (*)(std::string_view condition, std::string_view stackTrace,
                                 engine::LogLevel type);
    static void RegisterLogCallback(LogCallback handler, bool doRegister);
  };

  static constexpr std::string_view assertPrefix = "[ASSERT]_";

  // Reaches the engine log only while local logging is on.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // These give the condition back, so that a caller can leave: `if (!Debugger::Assert(...)) return;`.
  static bool Assert(bool condition);
  static bool Assert(bool condition, std::string_view message);
  static void AssertInspector(const Component&) {}

  static bool EnableLocalLog();
  static void SetEnableLocalLog(bool enabled);
  static void SetADID(const std::string& adid);

  // One frame a line, without the `skipLine` innermost.
  static std::string BuildStackTrace(int skipLine);
};

}  // namespace Tarnwick::Diagnostics

using Tarnwick::Diagnostics::Debugger;
