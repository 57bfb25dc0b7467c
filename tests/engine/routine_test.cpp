#include <gmock/gmock.h>

#include "engine/prelude.h"
#include "engine/runtime/engine.h"

TEST(Routine, Starts) {
  engine::Engine engine;
  engine.Frame(0.1);
}
