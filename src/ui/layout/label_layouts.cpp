/*
 * Polls a label once per frame while enabled and, when its text has changed, passes the new width
 * to the subclass's Arrange.
 */
#include "ui/layout/label_layouts.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"

void LabelLayout::OnEnable() { StartRoutine(CoFollowText()); }

Routine LabelLayout::CoFollowText() {
  // Empty at first, so the first pass arranges even an empty text, and so does the first pass
  // after the component is enabled again.
  std::optional<std::string> arranged;
  while (label) {
    if (arranged != label->Text()) {
      arranged = label->Text();
      Arrange(label->LocalBounds().Width());
    }
    co_await EndOfFrame{};
  }
}

void IconLabelLayout::Arrange(float textWidth) {
  const float iconWidth = icon->Size().x;
  const float width = iconWidth + (textWidth > 0 ? gap + textWidth : 0);
  const float left = align == engine::Align::LEFT ? 0 : align == engine::Align::RIGHT ? -width : -width / 2;
  icon->GetTransform().SetLocalX(left + iconWidth / 2);
  // Positions are centres. An icon of 1, a gap of 0.25 and a text of 2 make 3.25; centred, that
  // starts at -1.625, with the icon at -1.125 and the label at 0.625. An empty text drops the gap.
  label->GetTransform().SetLocalX(left + width - textWidth / 2);
}

void LabelPlateLayout::Arrange(float textWidth) {
  const float height = plate->Size().y;
  plate->SetSize(Vec2(std::max(height, textWidth + 2 * padding), height));
}
