#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "services/settings.h"

// What the command line and the configuration file ask for.
struct Options {
  Settings settings;
  // Searched before the built resources.
  std::vector<std::filesystem::path> resourceDirs;
  int width = 1280, height = 720;
  bool isFullScreen = false;
  bool isHeadless = false;
  double speed = 1;
};

// Nothing when --help or --version has been answered. An unknown option or key, or a bad value, throws
// std::invalid_argument with one line for the operator.
std::optional<Options> ParseOptions(int argc, const char* const* argv);
