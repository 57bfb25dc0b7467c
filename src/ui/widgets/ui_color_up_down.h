#pragma once

#include "ui/input/touch_ui_item.h"

// Tints a button's sprites and labels while its touch item is down.
class UIColorUpDown final : public UIItemControl {
 public:
  const ClassTable& Class() const override;

  Color UpColor() const { return upColor; }
  // Shows after the next OnChangeTheme.
  void SetUpColor(Color value) { upColor = value; }

  // Notes the released colour of everything that is tinted.
  void SetColor(bool isChangeTheme);
  void OnChangeTheme() { SetColor(true); }
  void OnDown(TouchUIItem& item);
  void OnUp(TouchUIItem& item);

  // What is tinted: the object of `buttonSprite`, else `target`, else this component's own.
  Ref<Object> target;
  Ref<Sprite> buttonSprite;
  bool isChildTween = false;
  float tweenDuration = 0.2f;
  // The colours of the target itself. Its descendants keep their own, multiplied by `downColor`.
  Color upColor = kWhite;
  Color downColor = kWhite;

 private:
  struct Tinted {
    Ref<Renderer> renderer;
    Color upColor;
    Tween tween;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SetColor(false); }
  void TweenTo(Tinted& entry, Color color) const;

  std::vector<Tinted> tinted;
};
