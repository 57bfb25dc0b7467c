#pragma once

#include "engine/text/fonts.h"

namespace engine {

// The fonts under "fonts/" in the resources, each opened on first use. They need no window.
std::unique_ptr<Fonts> MakeSdlFonts();

}  // namespace engine
