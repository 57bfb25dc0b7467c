#pragma once

#include "sources.h"

namespace atlas {

// Draws the sprites onto pages in `folder`, at both scales, and describes them in `index`.
// The pages are named after the index: "ui.json" gives "ui-0@36.png", "ui-0@72.png", ...
void Pack(const std::vector<Source>& sources, const Path& folder, const Path& index);

// Joins the indexes into the one that the game reads, and removes the pages beside it that none lists.
void Merge(const std::vector<Path>& indexes, const Path& output);

}  // namespace atlas
