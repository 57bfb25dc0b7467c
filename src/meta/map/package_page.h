#pragma once

#include "engine/prelude.h"

class UIScrollPage;

// One page of a paged scroller that holds level objects: a grid of them, centred on the page.
class PackagePage : public Component {
 public:
  const ClassTable& Class() const override;

  // Lays the grid out as the scroller's settings say, making the objects that it lacks.
  void Reset(const UIScrollPage& page);
  // Row by row from the top; null beyond the last.
  Object* Item(int index) const;

  std::vector<Ref<Object>> levels;
  int packageWidth = 0;
  int packageHeight = 0;
};
