/*
 * Turns the space left by top bar, stock and banner into two scales, the tighter of height and
 * width deciding.
 */
#include "play/scene/screen_fit.h"

#include <algorithm>

namespace {
// Leaves a little water about the board.
constexpr float kBoardMargin = 0.97f;
}  // namespace

ScreenFit ScreenFit::Of(engine::Vec2 boardSize, const Room& room) {
  const engine::Vec2 half = room.view / 2.0f;
  const float free = half.y - room.topBar - room.stockHeight / 2 - (room.hasBanner ? room.bannerHeight : 0);
  // With 6 free, a view 10 wide and a board of 10 by 12, fit is 1; without a banner the scales are
  // 0.873 and 0.9.
  const float fit = std::min(free / (boardSize.y / 2), half.x / (boardSize.x / 2));
  const float scale = (fit + (room.hasBanner ? 1.0f : 0.5f)) * 0.6f;
  const float boardScale = scale * kBoardMargin;
  return {.boardScale = boardScale > 1 ? kBoardMargin : boardScale, .stockScale = std::min(scale, 1.0f)};
}
