#pragma once

#include "engine/prelude.h"
#include "engine/text/text_style.h"

// Base of the layouts that depend on how wide a label's text is. They catch up before each frame is drawn.
class LabelLayout : public Component {
 public:
  Ref<Label> label;

 private:
  virtual void Arrange(float textWidth) = 0;

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine CoFollowText();
};

// Keeps an icon and the label after it together, about their parent's origin.
class IconLabelLayout final : public LabelLayout {
 public:
  Ref<Sprite> icon;
  float gap = 0.25f;
  engine::Align align = engine::Align::CENTER;

 private:
  void Arrange(float textWidth) override;
};

// Widens a plate to hold its label. It is never narrower than it is high.
class LabelPlateLayout final : public LabelLayout {
 public:
  Ref<Sprite> plate;
  float padding = 0.3f;

 private:
  void Arrange(float textWidth) override;
};
