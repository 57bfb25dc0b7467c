#pragma once

#include "engine/prelude.h"

class TNThemeBase;

// A sprite collection is the prefix that the names of its sprites share.
using SpriteCollection = std::string;

struct ThemeInfo {
  std::string themeName;
  // One position names the same set of sprites in every theme.
  std::vector<SpriteCollection> collections;
};

// The themes of the settings asset, and the components that follow the current one.
class TNTheme {
 public:
  static constexpr const char* themeSettingsAssetName = "TNThemeSettings";

  TNTheme();
  static TNTheme& Instance();

  // The first theme, until another is set.
  const std::string& ThemeName() const { return currentThemeName; }
  void SetThemeName(const std::string& name);
  bool ContainsTheme(std::string_view name) const { return Find(name) != nullptr; }
  // The counterpart of a collection in that theme, or the collection itself when it has none.
  SpriteCollection GetCollection(std::string_view themeName, const SpriteCollection& current) const;

  // Applies the current theme at once.
  void Register(TNThemeBase& item);
  void Unregister(const TNThemeBase& item);

 private:
  const ThemeInfo* Find(std::string_view name) const;

  std::string currentThemeName;
  std::vector<ThemeInfo> themeInfos;
  std::vector<Ref<TNThemeBase>> themeItems;
};

struct TNThemeHelper {
  static std::string ThemeName() { return TNTheme::Instance().ThemeName(); }
  static void SetThemeName(const std::string& name) { TNTheme::Instance().SetThemeName(name); }
  static bool ContainsTheme(std::string_view name) { return TNTheme::Instance().ContainsTheme(name); }
};
