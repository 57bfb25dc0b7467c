/*
 * Keeps the run's settings in one holder, which Current opens for reading and changing.
 */
#include "services/settings.h"

#include "engine/base/per_run.h"

Settings& Settings::Current() {
  static engine::PerRun<Settings> current;
  return *current;
}
