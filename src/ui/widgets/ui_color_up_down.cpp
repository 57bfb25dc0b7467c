/*
 * SetColor builds a list of renderers with their released colours, and OnDown and OnUp then tween
 * each entry between that colour and a darker or other one. Until Start has run SetColor the list
 * is empty, and a press changes nothing.
 */
#include "ui/widgets/ui_color_up_down.h"

#include "engine/render/sprite.h"

const ClassTable& UIColorUpDown::Class() const {
  static const ClassTable table = Describe<UIColorUpDown>("UIColorUpDown", Component::Class())
                                      .Message("OnChangeTheme", &UIColorUpDown::OnChangeTheme)
                                      .Property("UpColor", &UIColorUpDown::UpColor);
  return table;
}

void UIColorUpDown::OnEnable() {
  TouchUIItem* item = Item();
  if (!item) return;
  item->OnDownUIItem.Add(*this, &UIColorUpDown::OnDown);
  item->OnUpUIItem.Add(*this, &UIColorUpDown::OnUp);
}

// A button that is hidden while it is held must not come back dark.
void UIColorUpDown::OnDisable() {
  UIItemControl::OnDisable();
  if (uiItem && uiItem->IsPressed()) OnUp(*uiItem);
}

void UIColorUpDown::SetColor(bool isChangeTheme) {
  if (buttonSprite) target = buttonSprite->GetObject();
  if (!target) target = GetObject();

  // Completed, not killed: a fade to the released colour must reach its end before GetColor below
  // notes it, or a shade from halfway would become the released colour.
  for (Tinted& entry : tinted) entry.tween.Complete();
  tinted.clear();
  for (Renderer* renderer : target->GetAllInChildren<Renderer>(Inactive::INCLUDE)) {
    const bool isOnTarget = target == &renderer->GetObject();
    // At the start the target keeps the colour it has, though upColor is noted for it, so the
    // first release fades to upColor.
    if (isOnTarget && isChangeTheme) renderer->SetColor(upColor);
    if (isOnTarget || isChildTween) tinted.push_back({renderer, isOnTarget ? upColor : renderer->GetColor()});
  }
}

void UIColorUpDown::OnDown(TouchUIItem&) {
  for (Tinted& entry : tinted) {
    const bool isOnTarget = entry.renderer && target == &entry.renderer->GetObject();
    // Multiplies the noted colour, not the one on screen, so quick presses do not add up: a red of
    // 0.5 under a downColor red of 0.8 gives 0.4 every time.
    TweenTo(entry, isOnTarget ? downColor : entry.upColor * downColor);
  }
}

void UIColorUpDown::OnUp(TouchUIItem&) {
  for (Tinted& entry : tinted) TweenTo(entry, entry.upColor);
}

// Stops its own tween alone: somebody may be waiting for the end of a fade of the same renderer.
void UIColorUpDown::TweenTo(Tinted& entry, Color color) const {
  entry.tween.Kill();
  if (entry.renderer) entry.tween = tween::Tint(*entry.renderer, color, tweenDuration);
}
