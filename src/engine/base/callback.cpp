/*
 * Logs a caught exception's message at a level of its own.
 */
#include "engine/base/callback.h"

#include "engine/base/log.h"

namespace engine {

void ReportFailure(const std::exception& failure) { Log::Write(LogLevel::EXCEPTION, failure.what()); }

}  // namespace engine
