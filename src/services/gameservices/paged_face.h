#pragma once

#include "services/face.h"

// A screen of the local game services that shows one of its pages at a time, and turns them in a ring.
class PagedFace final : public Face {
 public:
  const ClassTable& Class() const override;

  std::vector<Ref<Object>> pages;

 private:
  void OnOpened() override { Turn(0); }
  void OnClickNext() { Turn(1); }
  void OnClickPrevious() { Turn(-1); }
  void Turn(int step);

  int page = 0;
};
