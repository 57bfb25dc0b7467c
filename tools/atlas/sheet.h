#pragma once

#include "sources.h"

namespace atlas {

// Draws labelled sprites on the colour of the sea. A subject is a folder of `root`, a sprite's name,
// or several names joined by '+', which are drawn over one another.
void DrawContactSheet(const Path& root, const std::vector<std::string>& subjects, double scale,
                      const Path& output);

}  // namespace atlas
