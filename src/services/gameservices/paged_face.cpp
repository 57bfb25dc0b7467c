/*
 * Shows one page of a list and hides the others. Opening and both buttons go through Turn, where a
 * step of 0 just brings the pages in line with the current number.
 */
#include "services/gameservices/paged_face.h"

const ClassTable& PagedFace::Class() const {
  static const ClassTable table = Describe<PagedFace>("PagedFace", Face::Class())
                                      .Message("OnClickNext", &PagedFace::OnClickNext)
                                      .Message("OnClickPrevious", &PagedFace::OnClickPrevious)
                                      .Property("Page", &PagedFace::page);
  return table;
}

void PagedFace::Turn(int step) {
  const int count = static_cast<int>(pages.size());
  if (count == 0) return;
  // Adding count keeps the sum from going below zero: with 3 pages, one step back from page 0
  // gives (0 - 1 + 3) % 3 = 2.
  page = (page + step + count) % count;
  for (int index = 0; index < count; ++index) pages[index]->SetActive(index == page);
}
