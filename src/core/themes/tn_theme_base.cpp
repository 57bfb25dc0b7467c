/*
 * Connects a component to TNTheme and applies the matching entry to its object. It registers when
 * enabled but leaves only when destroyed, so an object hidden by one theme can be shown again by
 * the next.
 */
#include "core/themes/tn_theme_base.h"

#include "core/themes/tn_theme.h"

const ClassTable& TNThemeBase::Class() const {
  static const ClassTable table = Describe<TNThemeBase>("TNThemeBase", Component::Class())
                                      .Message("ResetTheme", &TNThemeBase::ResetTheme)
                                      .Property("ThemeName", &TNThemeBase::ThemeName);
  return table;
}

void TNThemeBase::OnEnable() { TNTheme::Instance().Register(*this); }
void TNThemeBase::OnDestroy() { TNTheme::Instance().Unregister(*this); }

bool TNThemeBase::Change(const std::string& themeName) {
  ThemeName = themeName;
  const ThemeItem* item = FindItem(themeName);
  if (!item) return false;
  if (GetObject().IsActiveSelf() != item->enabled) GetObject().SetActive(item->enabled);
  if (!item->enabled) return false;
  SetColor(item->color);
  // Measured from the position saved in Awake, so repeated calls do not add up: 10 with offset 5
  // is always 15.
  if (useOffset) GetTransform().SetLocalXY(Vec2(orgPos) + item->offset);
  return true;
}

void TNThemeBase::ResetTheme() {
  if (ThemeName.empty()) return Log::Info("ThemeName is null.");
  // The copy keeps the argument apart from ThemeName, which Change overwrites.
  Change(std::string(ThemeName));
}
