#include "play/scene/screen_fit.h"

#include <gtest/gtest.h>

TEST(ScreenFit, ShrinksALargeBoardAndNeverEnlargesASmallOne) {
  struct Case {
    const char* what;
    engine::Vec2 board;
    bool hasBanner;
    float boardScale, stockScale;
  };
  const Case cases[] = {
      {"small", {6, 4}, false, 0.97f, 1},
      {"tall", {20, 12}, false, 0.873f, 0.9f},
      {"wide", {48, 6}, false, 0.7275f, 0.75f},
      {"above a banner", {20, 16}, true, 0.873f, 0.9f},
  };
  for (const Case& expected : cases) {
    const ScreenFit fit = ScreenFit::Of(expected.board, {.view = {36, 20},
                                                         .topBar = 2,
                                                         .stockHeight = 4,
                                                         .hasBanner = expected.hasBanner,
                                                         .bannerHeight = 2});
    EXPECT_NEAR(fit.boardScale, expected.boardScale, 1e-4) << expected.what;
    EXPECT_NEAR(fit.stockScale, expected.stockScale, 1e-4) << expected.what;
  }
}
