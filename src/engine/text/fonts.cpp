/*
 * Keeps the current Fonts object; Provide destroys the former one, so pointers from Current end
 * with it.
 */
#include "engine/text/fonts.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<std::unique_ptr<Fonts>> current;

}  // namespace

Fonts* Fonts::Current() { return current->get(); }
void Fonts::Provide(std::unique_ptr<Fonts> fonts) { *current = std::move(fonts); }

}  // namespace engine
