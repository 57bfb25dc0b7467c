#pragma once

#include "engine/prelude.h"

// How an object looks in one theme.
struct ThemeItem {
  std::string themeName;
  bool enabled = true;
  Color color;
  Vec2 offset{0};
};

// Makes its object follow the current theme: shown or hidden, coloured and moved.
class TNThemeBase : public Component {
 public:
  const ClassTable& Class() const override;

  // False when the component has no entry for the theme, or the entry hides the object.
  virtual bool Change(const std::string& themeName);
  virtual void ResetTheme();
  virtual Color GetColor() const { return kBlack.WithAlpha(0); }
  virtual void SetColor(Color /*color*/) {}

  // The theme that was applied last.
  std::string ThemeName;
  bool useOffset = false;

 protected:
  virtual const ThemeItem* FindItem(std::string_view themeName) const = 0;

 private:
  void Awake() override { orgPos = GetTransform().LocalPosition(); }
  void OnEnable() override;
  void OnDestroy() override;

  Vec3 orgPos{0};
};

// A themed component with entries of the type Item, whose colour goes to the Painted on its object, if any.
template <class Item, class Painted = void>
class Themed : public TNThemeBase {
 public:
  Color GetColor() const override {
    if constexpr (!std::is_void_v<Painted>) {
      if (const Painted* painted = GetObject().template Get<Painted>()) return painted->GetColor();
    }
    return TNThemeBase::GetColor();
  }

  void SetColor([[maybe_unused]] Color color) override {
    if constexpr (!std::is_void_v<Painted>) {
      if (Painted* painted = GetObject().template Get<Painted>()) painted->SetColor(color);
    }
  }

  std::vector<Item> ThemeItems;

 protected:
  const Item* FindItem(std::string_view themeName) const override {
    const auto found = std::ranges::find(ThemeItems, themeName, &ThemeItem::themeName);
    return found == ThemeItems.end() ? nullptr : &*found;
  }
};
