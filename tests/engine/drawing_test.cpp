/*
 * Builds small scenes and checks what is drawn: the order and colour of the vertices in the draw
 * list, pixels read back from an offscreen window, and the size of labels. A square gives four
 * vertices. One unit is 36 pixels, with the centre of the screen at (640, 360).
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/opacity.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "engine/sdl/window.h"
#include "engine/text/label.h"
#include "support/game.h"

namespace {

using engine::DrawList;

class Drawing : public testing::Test {
 protected:
  static Sprite& Square(Object& parent, float z, Color color) {
    Sprite& square = parent.AddChild("square", {0, 0, z}).Add<Sprite>("white", Vec2(4));
    square.SetColor(color);
    return square;
  }

  // Comes first because members are built in this order, and the camera and the root are created
  // while the game exists.
  Game game{{.boots = false}};
  Camera& camera = Object::Create("camera").Add<Camera>();
  Object& root = Object::Create("root");
};

TEST_F(Drawing, GoesByCameraDepthThenByZ) {
  Object& popup = root.AddChild("popup");
  popup.AddChild("cam").Add<Camera>().depth = 1;
  popup.Add<engine::Opacity>().alpha = 0.2f;
  // At z 50 this lies furthest back, yet the popup has a camera of depth 1 that is drawn after the
  // other, so it comes last. Within the root, z 0 goes before z -1.
  Square(popup, 50, Color::Bytes(3, 0, 0));
  Square(root, -1, Color::Bytes(2, 0, 0));
  Square(root, 0, Color::Bytes(1, 0, 0));

  const DrawList list = DrawList::OfScreen();
  ASSERT_EQ(list.vertices.size(), 12u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.vertices[4 * i].color.r, i + 1);
  // The opacity set on the popup reaches its child: 0.2 of 255 is 51.
  EXPECT_EQ(list.vertices[8].color.a, 51);
  EXPECT_LT(glm::distance(list.vertices[0].position, Vec2(640 - 72, 360 + 72)), 1e-2);
}

// The graphics driver keeps memory until the process ends, which the leak checker would report.
#ifndef __SANITIZE_ADDRESS__
TEST_F(Drawing, ReachesThePixelsAndSkipsAPictureThatDidNotChange) {
  engine::Window window({.isOffscreen = true});
  Sprite& square = Square(root, 0, Color::Bytes(255, 0, 0));
  auto& veil = root.AddChild("veil", {0, 0, -1}).Add<engine::Veil>(Color::Bytes(0, 0, 255));
  veil.masks.emplace_back(root.AddChild("mask", {0, 1, 0}).Add<engine::Mask>());

  const engine::Texture picture = engine::Rasterizer::Capture(DrawList::OfScreen(), kBlack);
  // The mask opens the veil one unit above the centre, which is 36 pixels, so the red square shows
  // there; the same distance below, the blue veil covers it.
  EXPECT_EQ(picture.GetPixel(640, 360 + 36), Color::Bytes(255, 0, 0));
  EXPECT_EQ(picture.GetPixel(640, 360 - 36), Color::Bytes(0, 0, 255));

  EXPECT_TRUE(window.Present());
  EXPECT_FALSE(window.Present());
  square.SetAlpha(0.5f);
  EXPECT_TRUE(window.Present());
}

// The pages that a picture lacks are read side by side, and one given back at rest is read again when the
// picture needs it; either way the picture is the one that reading them one by one gives.
TEST_F(Drawing, ReadsEveryPageThatAPictureLacks) {
  std::vector<Sprite*> sprites;
  for (const auto& [name, x] : {std::pair{"10c", -8.f}, {"icon_calendar", 0.f}, {"badge", 8.f}}) {
    sprites.push_back(&root.AddChild(name, {x, 0, 0}).Add<Sprite>(name, Vec2(4)));
  }
  const auto capture = [] { return engine::Rasterizer::Capture(DrawList::OfScreen(), kBlack).Pixels(); };
  const auto show = [&](size_t count) {
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->GetObject().SetActive(i < count);
  };

  std::vector<engine::Pixel> oneByOne;
  {
    const engine::Window window({.isOffscreen = true});
    for (size_t count = 1; count <= sprites.size(); ++count) {
      show(count);
      oneByOne = capture();
    }
  }
  engine::Window window({.isOffscreen = true});
  EXPECT_EQ(capture(), oneByOne);

  // With just the first sprite shown, Rest can give back pages that the others need, and the next
  // capture has to read them again.
  show(1);
  EXPECT_TRUE(window.Present());
  window.Rest();
  show(sprites.size());
  EXPECT_EQ(capture(), oneByOne);
}
#endif

TEST_F(Drawing, ALabelWrapsWhereItMayAndShrinksWhereItMust) {
  Label& label = root.Add<Label>("Wobba likes to collect stars");
  const Vec2 oneLine = label.LocalBounds().Size();
  label.SetBox({oneLine.x * 0.7f, 3});
  // At 0.7 of the width the text takes two lines of 1.1 each, 2.2 in all at full size. In a box 1
  // high they no longer fit, but one line shrunk to about 0.69 does.
  EXPECT_EQ(label.FitScale(), 1);
  EXPECT_NEAR(label.LocalBounds().Height(), 2.2f, 1e-4);
  label.SetBox({oneLine.x * 0.7f, 1});
  EXPECT_NEAR(label.FitScale(), 0.69f, 0.02f);
  EXPECT_FALSE(label.Overflows());
  label.SetBox({1, 1});
  EXPECT_TRUE(label.Overflows());

  // A box of zero size sets no limit, and size 5 is half the default, hence half the width.
  label.SetBox({0, 0});
  label.SetText("<size=5>Wobba likes to collect stars</size>");
  EXPECT_NEAR(label.LocalBounds().Width(), oneLine.x / 2, 1e-3);
}

TEST_F(Drawing, KnowsWhatIsMissing) {
  EXPECT_FALSE(root.Add<Label>("약관 ¡ção!").HasMissingGlyphs());
  EXPECT_TRUE(root.Add<Label>("\U0001F41F").HasMissingGlyphs());
  game.ExpectError("The sprite 'kraken' is missing");
  root.Add<Sprite>("kraken");
}

}  // namespace
