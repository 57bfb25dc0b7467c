/*
 * Spreads boxes over pages by greedy trial. LayOut takes the best page that TightestPage finds
 * among many widths, drops the boxes placed there and goes on with the rest. A box too large for a
 * page would never leave the list and the loop would not end, so callers must rule it out first,
 * as Pack does.
 */
#include "layout.h"

#include <algorithm>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace atlas {
namespace {

constexpr int kWidthStep = 8;

// Fills a page of at most the given width, cropped to what it holds.
Page Fill(const std::vector<Box>& boxes, int width) {
  std::vector<stbrp_rect> rects;
  rects.reserve(boxes.size());
  for (const Box& box : boxes) rects.push_back({.id = box.id, .w = box.width, .h = box.height});
  // One node per pixel of width lets stb pack without rounding widths.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), int(rects.size()));

  Page page;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    page.boxes.push_back({rect.id, rect.w, rect.h, rect.x, rect.y});
    page.width = std::max(page.width, rect.x + rect.w);
    page.height = std::max(page.height, rect.y + rect.h);
  }
  return page;
}

Page TightestPage(const std::vector<Box>& boxes) {
  // More boxes win first, then the smaller area: with equal counts, 100 x 50 (-5000) beats 80 x 70
  // (-5600). On a tie the wider page, tried earlier, stays.
  const auto merit = [](const Page& page) { return std::pair(page.boxes.size(), -page.width * page.height); };
  Page best;
  for (int width = kMaxPageSide; width > 0; width -= kWidthStep) {
    Page page = Fill(boxes, width);
    if (merit(page) > merit(best)) best = std::move(page);
  }
  return best;
}

}  // namespace

std::vector<Page> LayOut(std::vector<Box> boxes) {
  std::vector<Page> pages;
  while (!boxes.empty()) {
    pages.push_back(TightestPage(boxes));
    for (const Box& placed : pages.back().boxes) {
      // Ids must be unique, or an unplaced box would vanish together with a placed one.
      std::erase_if(boxes, [&](const Box& box) { return box.id == placed.id; });
    }
  }
  return pages;
}

}  // namespace atlas
