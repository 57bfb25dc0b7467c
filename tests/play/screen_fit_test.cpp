/*
 * Checks how the board and the stock are scaled to the window, first as plain arithmetic and then
 * on the real campaign. The first test gives ScreenFit made-up sizes and compares the two scales
 * it returns. The second enters the levels of every pack in three window shapes, measures the free
 * room with RoomOn, and holds each visible card against it. It also keeps the smallest card height
 * seen per window shape, which must stay readable.
 */
#include "play/scene/screen_fit.h"

#include <gtest/gtest.h>

#include "board/cards/card_handler.h"
#include "board/stock/deck_handler.h"
#include "core/data/data_container.h"
#include "engine/render/camera.h"
#include "support/level_game.h"

TEST(ScreenFit, ShrinksALargeBoardAndNeverEnlargesASmallOne) {
  struct Case {
    const char* what;
    engine::Vec2 board;
    bool hasBanner;
    float boardScale, stockScale;
  };
  // In each case the board's scale is 0.97 of the stock's: 0.97 x 0.9 = 0.873 and 0.97 x 0.75 =
  // 0.7275. The wide board is 48 across in a view of 36, which gives the 0.75. The small board has
  // room to spare and still stays at 0.97.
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

namespace {

// A card this many pixels high, on a window 720 pixels high, can still be read at a glance.
constexpr float kReadableHeight = 40;

struct Window {
  const char* what;
  int width, height;
};

// In the world, where y grows upwards: what is in view, where the top bar ends, and the stock with the
// open card.
struct Room {
  Rect view;
  float topBarBottom = 0;
  Rect stock;
};

// Has to be called again for each level and window size, because the view, the bar and the stock
// are measured as they stand at that moment.
Room RoomOn(const LevelGame& game) {
  const Object& top = game.Get("PlayScene/topHeight");
  const Rect view = Ref(Camera::Showing(top))->Extents();
  // The bar is a band of fixed height along the top of the view.
  const float barHeight = std::abs(top.GetTransform().LocalPosition().y);
  const DeckHandler& stock = LevelGame::Stock();
  // Joins the pile at its present card count with the open card, so a board card lying over either
  // one, or between them, counts as being on the stock.
  const Rect pile = stock.GetDeckBound(stock.GetCardCount()).Union(stock.CurrentDeck->GetBounds());
  return {view, view.max.y - barHeight, pile};
}

}  // namespace

TEST(ScreenFit, EveryUncoveredCardOfTheCampaignCanBeReadAndTappedInEveryShapeOfWindow) {
  const Window windows[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};
  LevelGame game({.frameSeconds = 1.0 / 20, .prepare = [] { Prefs::SetInt("EDITOR_MODE", 1); }});
  for (const Window& window : windows) {
    game.Resize(window.width, window.height);
    // Starts far above any real height, so the first card measured replaces it.
    float smallest = 1e9;
    for (const Data::Pack& pack : DataContainer::Data().packs) {
      for (const Data::Level& level : pack.levels) {
        game.Enter(level);
        const Room room = RoomOn(game);
        for (const Ref<Card>& card : Cards(LevelGame::Board().VisibleCardList())) {
          const Rect place = card->GetBounds();
          const std::string where = fmt::format("{} {} card {}", window.what, level.key, card->CardNumber);
          // The card's share of the view's height, turned into pixels: a card 2 high in a view 20
          // high takes a tenth, or 72 pixels of 720.
          smallest = std::min(smallest, place.Size().y / room.view.Size().y * window.height);
          EXPECT_LE(place.max.y, room.topBarBottom) << where << " is under the top bar";
          EXPECT_FALSE(place.Overlaps(room.stock)) << where << " is on the stock";
          // Two opposite corners are enough, since both areas are upright rectangles.
          EXPECT_TRUE(room.view.Contains(place.min) && room.view.Contains(place.max))
              << where << " is cut off";
          EXPECT_TRUE(game.TapPoint(card->GetObject())) << where << " cannot be tapped";
        }
      }
    }
    EXPECT_GE(smallest, kReadableHeight) << window.what;
  }
}
