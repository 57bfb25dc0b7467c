#pragma once

#include <filesystem>
#include <string>

#include "core/data/records.h"

// Writes every level as "Assets/Data/text/<set>/000_NORMAL/<nnn>_<package>/<n>.txt" in the project data
// folder, and only there, and returns the folder of the packages. Throws Data::FormatError.
std::filesystem::path ExportLevels(const Data::Root& root, const std::filesystem::path& dataFolder,
                                   const std::string& setName);
