#pragma once

#include "core/themes/tn_theme.h"
#include "core/themes/tn_theme_base.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

// Shows, hides and moves its object, but colours nothing.
using TNThemeDefault = Themed<ThemeItem>;

// Colours the label on its object. There is one kind of label, so these two are the same.
using TNThemeText = Themed<ThemeItem, Label>;
using TNThemeSpriteText = TNThemeText;

struct ThemeItemSprite : ThemeItem {
  SpriteCollection collection;
  // Empty for the counterpart of the sprite that is shown.
  std::string spriteName;
};

// Colours and exchanges the sprite on its object.
class TNThemeSprite final : public Themed<ThemeItemSprite, Sprite> {
 public:
  bool Change(const std::string& themeName) override;

  bool dontChangeSprite = false;

 private:
  std::string WithoutCollection(const std::string& spriteName) const;
};

struct ThemeItemColorUpDown : ThemeItem {
  Color downColor;
};

// Sets the released and the pressed colour of the UIColorUpDown on its object.
class TNThemeColorUpDown final : public Themed<ThemeItemColorUpDown> {
 public:
  bool Change(const std::string& themeName) override;
};
