/*
 * Holds the current theme name and the components that follow it. A component gets the current
 * theme when it registers and each later one through SetThemeName, so both paths end in its
 * Change.
 */
#include "core/themes/tn_theme.h"

#include "core/themes/tn_theme_base.h"
#include "core/util/settings_asset.h"

namespace {

PerRun<TNTheme> instance;

}  // namespace

TNTheme::TNTheme() {
  const SettingsAsset settings = SettingsAsset::Load(themeSettingsAssetName);
  for (const SettingsAsset& theme : settings.Entries("themeInfos")) {
    themeInfos.push_back({theme.Text("themeName"), theme.Texts("collections")});
  }
  currentThemeName = settings.Text("currentThemeName");
  // Without any themes the name stays empty, and Register then applies nothing.
  if (currentThemeName.empty() && !themeInfos.empty()) currentThemeName = themeInfos.front().themeName;
}

TNTheme& TNTheme::Instance() { return *instance; }

void TNTheme::SetThemeName(const std::string& name) {
  // The new name is stored before the loop, so components that register during it already get the
  // new theme. Names are not checked against the list.
  if (std::exchange(currentThemeName, name) == name) return;
  // A copy, since a theme may show objects that then register.
  for (const Ref<TNThemeBase>& item : std::vector(themeItems)) {
    // A component destroyed by an earlier Change leaves an empty Ref.
    if (item) item->Change(name);
  }
}

const ThemeInfo* TNTheme::Find(std::string_view name) const {
  const auto found = std::ranges::find(themeInfos, name, &ThemeInfo::themeName);
  return found == themeInfos.end() ? nullptr : &*found;
}

SpriteCollection TNTheme::GetCollection(std::string_view themeName, const SpriteCollection& current) const {
  if (themeInfos.empty()) {
    Log::Info("Can't find theme item.");
    return current;
  }
  const ThemeInfo* wanted = Find(themeName);
  for (const ThemeInfo& theme : themeInfos) {
    // The position links the themes: if one lists {"l_a", "l_b"} and the wanted one {"d_a",
    // "d_b"}, "l_b" is at 1 and gives "d_b". An unknown theme or a shorter list returns the
    // collection unchanged.
    const size_t position = std::ranges::find(theme.collections, current) - theme.collections.begin();
    if (position == theme.collections.size()) continue;
    return wanted && position < wanted->collections.size() ? wanted->collections[position] : current;
  }
  Log::Warning("Can't find pair theme collection.");
  return current;
}

void TNTheme::Register(TNThemeBase& item) {
  // OnEnable can register the same component repeatedly; it is kept once but updated each time.
  if (std::count(themeItems.begin(), themeItems.end(), &item) == 0) themeItems.push_back(item);
  if (!currentThemeName.empty()) item.Change(currentThemeName);
}

void TNTheme::Unregister(const TNThemeBase& item) { std::erase(themeItems, &item); }
