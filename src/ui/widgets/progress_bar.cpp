/*
 * Turns a fraction into the fill's width and offset.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/render/sprite.h"

const ClassTable& ProgressBar::Class() const {
  static const ClassTable table =
      Describe<ProgressBar>("ProgressBar", Component::Class()).Property("Fraction", &ProgressBar::Fraction);
  return table;
}

void ProgressBar::SetFraction(float value) {
  fraction = value > 0 ? std::min(value, 1.0f) : 0;
  // At least the height, to fit the round ends: of 10 by 2, a fraction of 0.1 gives width 2 and x
  // -4, with the left end at -5.
  const float width = std::max(fraction * fullSize.x, fullSize.y);
  fill->SetEnabled(fraction > 0);
  fill->SetSize(Vec2(width, fullSize.y));
  fill->GetTransform().SetLocalX((width - fullSize.x) / 2);
}
