/*
 * Throws the logic_error that following an empty Ref ends in.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef() { throw std::logic_error("The object is missing or has been destroyed"); }

}  // namespace engine
