#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "services/version.h"

// What the operator can set with --config and --set; app/setting_table.cpp gives each its key.
struct Settings {
  // The settings of this run.
  static Settings& Current();

  // Saves and logs go here.
  std::filesystem::path dataDir;
  // With --editor: the project data folder that is being edited.
  std::optional<std::filesystem::path> editorDir;

  // Empty for the system's.
  std::string country;
  std::string language;
  // The local time at start.
  std::optional<engine::DateTime> now;
  bool online = true;
  bool ads = true;
  std::string appId = "com.tarnwick.cardmere";
  std::string appVersion = kVersion;
  // Stands for the control centre's answer where no address is set.
  std::optional<int32_t> userLevel;
  int automationPort = 14813;

  // Without its address, a service sends nothing.
  std::string analyticsLogUrl;
  // An app's id is appended to it.
  std::string storePageUrl;
  // Of the cross-promotion postbacks; an app's id and a query are appended to them.
  std::string impressionUrl;
  std::string clickUrl;
  std::string controlCentreUrl;
  std::string controlCentreKey;
  // Without it, the shipped pages are shown.
  std::string helpSiteUrl;
  // Where the newest version is looked up, in a build for that store.
  std::string googleStoreUrl;
  std::string appleStoreUrl;
};
