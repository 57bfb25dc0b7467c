/*
 * Adds to the common theme change what one colour cannot express: another sprite, or a pressed
 * colour. Each Change calls the base first and stops on false, so the entry it looks up afterwards
 * exists.
 */
#include "core/themes/themed_components.h"

#include "ui/widgets/ui_color_up_down.h"

bool TNThemeSprite::Change(const std::string& themeName) {
  if (!Themed::Change(themeName)) return false;
  Sprite* sprite = GetObject().Get<Sprite>();
  // Still true, because the base has already applied the entry.
  if (dontChangeSprite || !sprite) return true;
  const ThemeItemSprite& item = *FindItem(themeName);
  sprite->SetSprite(item.collection +
                    (item.spriteName.empty() ? WithoutCollection(sprite->SpriteName()) : item.spriteName));
  return true;
}

// The longest matching prefix wins: with "ui_" and "ui_dark_", "ui_dark_ok" becomes "ok". Without
// a match the name stays whole.
std::string TNThemeSprite::WithoutCollection(const std::string& spriteName) const {
  size_t longest = 0;
  for (const ThemeItemSprite& item : ThemeItems) {
    if (spriteName.starts_with(item.collection)) longest = std::max(longest, item.collection.size());
  }
  return spriteName.substr(longest);
}

bool TNThemeColorUpDown::Change(const std::string& themeName) {
  if (!Themed::Change(themeName)) return false;
  if (auto* colors = GetObject().Get<UIColorUpDown>()) {
    colors->SetUpColor(FindItem(themeName)->color);
    colors->downColor = FindItem(themeName)->downColor;
    colors->OnChangeTheme();
  }
  return true;
}
