/*
 * Logs a parameter of the wrong type, naming the wanted one readably.
 */
#include "engine/base/value.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace engine {

void Value::ReportWrongType(std::string_view receiver, const std::type_info& wanted) {
  // __cxa_demangle allocates with malloc, hence std::free; its null on failure falls back to the
  // raw name.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr), std::free);
  Log::Error("{} needs a parameter of type {}", receiver, name ? name.get() : wanted.name());
}

}  // namespace engine
