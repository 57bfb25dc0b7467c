/*
 * Checks the meshes that sprites, effects and line tools produce, vertex by vertex where the
 * layout matters. Tiled and Under turn a few settings into a mesh, so a case can compare
 * positions, texture coordinates, triangles and bounds with values worked out by hand. The last
 * cases turn sets of blocks into outlines and connected regions. Empty, negative, huge or
 * otherwise unusable input is expected to give an empty mesh or a plain answer.
 */
#include "engine/input/box_collider.h"
#include "platform/tools/tn_tool.h"
#include "ui/animation/gradient.h"
#include "ui/sprites/curved_line_renderer.h"
#include "ui/sprites/plane_objects.h"
#include "ui/sprites/progress_sprite.h"
#include "ui/sprites/sliced_sprite.h"
#include "ui/ui_fixture.h"

using engine::Mesh;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using TNCommon::ByteGrid, TNCommon::LineOffset, TNCommon::TNTool;

namespace {

// A picture of 10 x 10 units, at one pixel a unit, with borders of 2 and so a middle of 6.
Mesh Tiled(Vec2 dimensions, bool isFit = false, float border = 0.2f, bool isTurned = false) {
  const SpriteDefinition sprite{.untrimmedSize = Vec2(10), .drawnSize = Vec2(10), .isTurned = isTurned};
  const Slicing slicing{dimensions, Vec2(border), Vec2(border), true, isFit};
  Mesh mesh;
  SpriteGeomGen::SetTileSlicedSpriteGeom(mesh.vertices, mesh.uvs, sprite, slicing, Vec2(1), Vec2(0));
  // The count is computed apart from the geometry, and the two must agree, since a buffer sized by
  // the one is filled by the other.
  EXPECT_THAT(mesh.vertices, SizeIs(SpriteGeomGen::GetTileSlicedSpriteGeomDesc(sprite, slicing).vertices));
  return mesh;
}

// A width of 19 leaves 15 between the borders, which takes tiles of 6, 6 and 3. With the two
// borders that is 5 columns by 3 rows, or 15 tiles. A size below both borders, or a negative one,
// keeps just the four corners. Borders of one half leave no middle to repeat, and a huge or
// undefined size must not lead to a huge allocation.
TEST(TiledSprite, CountsItsTilesAndHasNoneForDegenerateInput) {
  EXPECT_THAT(Tiled({10, 10}).vertices, SizeIs(4 * 9));
  EXPECT_THAT(Tiled({19, 10}).vertices, SizeIs(4 * 15));
  EXPECT_THAT(Tiled({3, 3}).vertices, SizeIs(4 * 4));
  EXPECT_THAT(Tiled({-9, 3}).vertices, SizeIs(4 * 4));
  EXPECT_THAT(Tiled({10, 10}, false, 0.5f).vertices, IsEmpty());
  EXPECT_THAT(Tiled({1e9f, 1e9f}).vertices, IsEmpty());
  EXPECT_THAT(Tiled({std::nanf(""), 10}).vertices, IsEmpty());
}

TEST(TiledSprite, CutsTheLastTileUnlessItMayGrow) {
  // The third tile of the bottom edge follows the four corners and two whole tiles.
  constexpr int kLowerLeft = 4 * 6, kUpperRight = kLowerLeft + 3;
  // The tile starts at 2 + 6 + 6 = 14 and ends at 19 - 2 = 17, half of its full width. So it shows
  // half of the middle: from 0.2 to 0.2 + 0.6 / 2 = 0.5.
  const Mesh cut = Tiled({19, 10});
  EXPECT_THAT(cut.vertices[kLowerLeft], IsAt(14, 0));
  EXPECT_THAT(cut.vertices[kUpperRight], IsAt(17, 2));
  EXPECT_THAT(cut.uvs[kLowerLeft], IsAt(0.2f, 0));
  EXPECT_THAT(cut.uvs[kUpperRight], IsAt(0.5f, 0.2f));
  // On a turned sprite the two texture coordinates change places.
  EXPECT_THAT(Tiled({19, 10}, false, 0.2f, true).uvs[kUpperRight], IsAt(0.2f, 0.5f));

  // With fit, the last tile stays whole and the sprite grows to 2 + 3 * 6 + 2 = 22.
  const Mesh fitted = Tiled({19, 10}, true);
  EXPECT_THAT(fitted.Bounds().max, IsAt(22, 10));
  EXPECT_THAT(fitted.uvs[kUpperRight], IsAt(0.8f, 0.2f));
}

class Geometry : public UiTest {
 protected:
  // The mesh of a sprite of 4 x 2 about its origin, after an effect that has started.
  template <class Effect>
  Mesh Under(const std::function<void(Effect&)>& configure) {
    Object& object = Object::Create("sprite");
    Mesh mesh;
    object.Add<Sprite>("white", Vec2(4, 2)).BuildMesh(mesh);
    auto& effect = object.Add<Effect>();
    configure(effect);
    // The frame lets the effect start with the settings made above; only then is it asked to
    // change the mesh.
    game.Frames();
    effect.ModifyMesh(mesh);
    return mesh;
  }
};

TEST_F(Geometry, ASlicedSpriteKeepsItsCornersAboutItsAnchor) {
  auto& sprite = Object::Create("sliced").Add<SlicedSprite>("panel");
  sprite.borderLeft = 0.18f;
  sprite.borderBottom = 0.36f;
  sprite.SetDimensions({360, 180});
  sprite.SetAnchor(SpriteAnchor::UpperCenter);
  Mesh mesh;
  sprite.BuildMesh(mesh);
  // Nine parts of two triangles with three indices each.
  ASSERT_THAT(mesh.triangles, SizeIs(54));
  EXPECT_THAT(mesh.vertices[0], IsAt(-5, -5));
  EXPECT_THAT(mesh.vertices[3], IsAt(-4, -3));
  EXPECT_THAT(sprite.LocalBounds().max, IsAt(5, 0));
}

TEST_F(Geometry, ASlicedSpritesColliderGrowsAndShrinksWithItsFit) {
  Object& object = Object::Create("sliced");
  const auto& collider = object.Add<BoxCollider>();
  auto& sprite = object.Add<SlicedSprite>("panel");
  sprite.SetDimensions({370, 190});
  const Rect stretched = sprite.LocalBounds();
  sprite.SetIsTiled(true);
  sprite.SetIsFit(true);
  const Rect fitted = sprite.LocalBounds();
  // Were the two sizes equal, the checks on the collider could not fail.
  ASSERT_NE(fitted.Size(), stretched.Size());
  EXPECT_EQ(Vec2(collider.size), fitted.Size());
  EXPECT_EQ(Vec2(collider.center), fitted.Center());
  // Fit is still set here, but it counts only while the sprite is tiled.
  sprite.SetIsTiled(false);
  EXPECT_EQ(Vec2(collider.size), stretched.Size());
}

// A quarter of the width 4 is one unit, and it lies at the left end, from -2 to -1, in both cases.
// Only the part of the picture changes: its first quarter or its last.
TEST_F(Geometry, AProgressSpriteShowsEitherEndOfItsPictureOnTheLeft) {
  auto& sprite = Object::Create("bar").Add<ProgressSprite>("white", Vec2(4, 2));
  sprite.SetPercent(25);
  for (const bool isLeftDraw : {true, false}) {
    sprite.SetIsLeftDraw(isLeftDraw);
    Mesh mesh;
    sprite.BuildMesh(mesh);
    EXPECT_EQ(mesh.Bounds(), (Rect{{-2, -1}, {-1, 1}}));
    EXPECT_THAT(mesh.uvs.front(), IsAt(isLeftDraw ? 0 : 0.75f, 0));
    EXPECT_THAT(mesh.uvs.back(), IsAt(isLeftDraw ? 0.25f : 1, 1));
  }
}

TEST_F(Geometry, EffectsCutExpandAndShadeASprite) {
  const Mesh cut = Under<SpriteProgress>([](auto& progress) {
    progress.eStyle = SpriteProgress::eSTYLE::ePORTRATE;
    progress.value = 2.5f;
  });
  // A quarter of the height 2 remains, from -1 up to -0.5, and the texture is cut at the same
  // share.
  EXPECT_THAT(cut.vertices.back(), IsAt(2, -0.5f));
  EXPECT_THAT(cut.uvs.back(), IsAt(1, 0.25f));
  // A maximum of 0 must not be divided by; the sprite stays whole.
  EXPECT_THAT(Under<SpriteProgress>([](auto& progress) { progress.max = 0; }).Bounds().max, IsAt(2, 1));

  const Mesh grid = Under<SpriteExpand>([](auto& expand) { expand.GetTransform().SetLocalScale({2, 1, 1}); });
  ASSERT_THAT(grid.triangles, SizeIs(54));
  // Vertex 5 is the inner lower left corner of a grid of 4 x 4 vertices. The border is a tenth of
  // the sprite divided by its scale: 0.4 / 2 across and 0.2 / 1 upwards. So it keeps its width on
  // screen however far the sprite is stretched.
  EXPECT_THAT(grid.vertices[5], IsAt(-1.8f, -0.8f));
  EXPECT_THAT(grid.uvs[5], IsAt(0.1f, 0.1f));

  EXPECT_THAT(Under<TNCommon::Gradient>([](auto&) {}).colors, ElementsAre(kBlack, kWhite, kBlack, kWhite));
}

TEST_F(Geometry, SpotsAreDiscsOrRings) {
  auto& spot = Object::Create("spot").Add<PlaneRoundSpotObject>();
  spot.divideCount = 4;
  const float d = 0.7071f;
  // The rim starts at 45 degrees and runs clockwise. The centre comes last, as index 4, and the
  // triangles fan out from it.
  EXPECT_THAT(spot.BuildVertices(),
              ElementsAre(IsAt(d, d), IsAt(d, -d), IsAt(-d, -d), IsAt(-d, d), IsAt(0, 0)));
  EXPECT_THAT(spot.BuildTriangles(), ElementsAre(4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0));

  spot.divideCount = 3;
  spot.innerRadius = 0.5f;
  // A ring has no centre but two vertices at each division, so three divisions make six triangles,
  // the last two of which lead back to vertices 0 and 1.
  EXPECT_THAT(spot.BuildTriangles(), ElementsAre(0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 1, 4, 1, 0));
  spot.divideCount = -1;
  EXPECT_THAT(spot.BuildVertices(), IsEmpty());
}

TEST_F(Geometry, ACurvedLineIsDrawnOnceAndFlashesAway) {
  auto& curve = Object::Create("curve").Add<CurvedLineRenderer>();
  const std::vector<Vec3> points{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
  curve.SetPointsToLine(points, kWhite);
  // A line that is already drawn ignores this call, so the colour stays white.
  curve.SetPointsToLine(points, kBlack);
  const auto& line = game.Get<engine::LineRenderer>("curve");
  EXPECT_EQ(line.GetColor(), kWhite);
  // Two stretches of 20 steps and one closing point make 41, and point 20 is the given corner
  // itself.
  ASSERT_THAT(line.points, SizeIs(41));
  EXPECT_THAT(line.points[20], IsAt(3, 0));

  curve.WrongLine();
  game.Wait(0.5);
  EXPECT_EQ(line.GetColor(), Color::Bytes(232, 41, 41, 0));
}

// Each point yields two vertices, half the width to either side of the line. The texture runs
// along with the length, so it reaches 4 at the far end.
TEST_F(Geometry, ALineBecomesABand) {
  const std::vector<Vec3> line{{0, 0, 0}, {4, 0, 0}};
  const Mesh band = TNTool::CreateLineMesh(line, 1, 1, false, false, LineOffset::Centered);
  EXPECT_THAT(band.vertices, ElementsAre(IsAt(0, -0.5f), IsAt(0, 0.5f), IsAt(4, -0.5f), IsAt(4, 0.5f)));
  EXPECT_THAT(band.uvs, ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(4, 0), IsAt(4, 1)));
  EXPECT_THAT(band.triangles, ElementsAre(0, 3, 2, 0, 1, 3));

  // The inner offset keeps the band inside the rectangle, whose bounds stay as they were.
  const Mesh frame = TNTool::CreateBoundMeshFromRect({{0, 0}, {8, 4}}, 0.5f, 1, 1, LineOffset::Inner);
  EXPECT_THAT(frame.vertices, SizeIs(2 * 15));
  EXPECT_THAT(frame.vertices[3], IsAt(0.3f, 0.3f));
  EXPECT_EQ(frame.Bounds(), (Rect{{0, 0}, {8, 4}}));

  game.ExpectError("TNTool.CreateLineMesh_pos_lenth_fail_:_1");
  EXPECT_THAT(TNTool::CreateLineMesh({Vec3(0)}, 1, 1, false, false, LineOffset::Inner).vertices, IsEmpty());
  // Two equal points have no length to spread a texture over, and this case logs no error.
  EXPECT_THAT(TNTool::CreateLineMesh({Vec3(0), Vec3(0)}, 1, 1, false, true, LineOffset::Inner).uvs,
              IsEmpty());
}

TEST(Outline, ARingOfBlocksHasABorderAndAHoleUntilItIsOpened) {
  const auto outline = [](const std::vector<Point>& blocks) {
    return TNTool::CreateBoundMeshFromBlocks(blocks, 2, 0, 0.3f, 0.2f, 1, LineOffset::Outer,
                                             LineOffset::Outer);
  };
  // The block at the top centre comes last, so that pop_back opens the ring there.
  std::vector<Point> ring{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}, {1, 2}};
  // Twelve and four steps, each closed by its first point again, and two more points at each of five corners.
  constexpr int kBorderPoints = 13 + 10, kHolePoints = 5 + 10;
  const Mesh closed = outline(ring);
  ASSERT_THAT(closed.vertices, SizeIs(2 * (kBorderPoints + kHolePoints)));
  // Blocks are 2 wide and centred on their cell, so cells 0 to 2 reach from -1 to 5.
  EXPECT_EQ(closed.Bounds(), (Rect{{-1, -1}, {5, 5}}));
  EXPECT_EQ(closed.uvs.front().y, 0);
  // The hole's vertices follow those of the border, and the second coordinate tells the two apart.
  EXPECT_EQ(closed.uvs[2 * kBorderPoints].y, 1);

  ring.pop_back();
  const Mesh open = outline(ring);
  // A single band of n vertices has n - 2 triangles. Two separate bands would have n - 4, so this
  // shows that border and hole have become one outline.
  EXPECT_EQ(open.triangles.size(), 3 * (open.vertices.size() - 2));
  EXPECT_THAT(outline({}).vertices, IsEmpty());
  EXPECT_THAT(outline({{-1, -3}}).vertices, IsEmpty());
}

// Blocks that touch only at a corner are one region with 8-way joining and two without it.
TEST(Outline, LabelsJoinDiagonalsOnRequestAndNeverOverflow) {
  const auto largestLabel = [](const std::vector<Point>& blocks, int size, bool use8Way) {
    ByteGrid labels(size, size);
    return TNTool::ConnectedComponentLabeling(TNTool::CreateBitMapFromBlocks(blocks, 1, 0, size, size),
                                              labels, size, size, use8Way);
  };
  std::vector<Point> comb, chequers;
  for (int x = 0; x < 30; ++x) {
    for (int y = 0; y < 30; ++y) {
      // The teeth of the comb meet only in the row y == 0, so labels given to them separately have
      // to be merged into one.
      if (y == 0 || (x % 2 == 0 && y <= x)) comb.emplace_back(x, y);
      if ((x + y) % 2 == 0) chequers.emplace_back(x, y);
    }
  }
  EXPECT_EQ(largestLabel({{0, 0}, {1, 1}}, 2, true), 1);
  EXPECT_EQ(largestLabel({{0, 0}, {1, 1}}, 2, false), 2);
  EXPECT_EQ(largestLabel(comb, 30, false), 1);
  // Without diagonals the chequers are 30 * 30 / 2 = 450 regions, more than the 255 that fit in a
  // byte, and the answer is 0.
  EXPECT_EQ(largestLabel(chequers, 30, false), 0);
}

}  // namespace
