/*
 * Looks up a package's localized name; index 0 reads package_1_b.
 */
#pragma once

#include "core/localization/localization_manager.h"

inline std::string PackageName(int packIndex) {
  return Localized(fmt::format("package_{}_b", packIndex + 1));
}
