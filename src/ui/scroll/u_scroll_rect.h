#pragma once

#include "engine/canvas/scroll_rect.h"
#include "engine/prelude.h"

// A scroll rect that hands the drags along its locked axis to its ancestors, so that a list can lie inside a
// pager.
class UScrollRect final : public engine::canvas::ScrollRect {
 public:
  const ClassTable& Class() const override;

  void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  void DoForParents(void (DragHandler::*action)(const engine::PointerEvent&),
                    const engine::PointerEvent& event) const;

  bool routeToParent = false;
};
