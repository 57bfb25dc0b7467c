/*
 * Checks the platform helpers against fixed values: unit conversion, seeded randomness, texture
 * merging, Base64 and wildcards, member access by name and the listing of screens. The string and
 * member tests call the helpers on plain values, while the others first build a Game. Where a test
 * expects an error to be reported, it announces that to the Game before making the call. The last
 * two tests compare SceneGraph with the running screens and then feed it a broken resource.
 */
#include "engine/render/camera.h"
#include "platform/ext/ms_random.h"
#include "platform/ext/object_ext.h"
#include "platform/ext/scene_graph.h"
#include "platform/ext/string_ext.h"
#include "platform/tools/tn_tool.h"
#include "support/game.h"
#include "ui/property_access.h"

using namespace testing;
using namespace Tarnwick;
using TNCommon::SceneGraph, TNCommon::TNTool;

namespace {

TEST(TNTool, ConvertsBetweenPixelsMillimetresAndUnits) {
  Game game({.boots = false});
  const Camera* camera = &Object::Create("cam").Add<Camera>();
  EXPECT_FLOAT_EQ(TNTool::ConvertPixelToMillimeter(camera, 160), 25.4f);
  EXPECT_FLOAT_EQ(TNTool::ConvertPixelToWorldLength(camera, 36), 1);
  // At 160 pixels to 25.4 mm and 36 pixels to a world unit, 25.4 mm come to 160 / 36, about 4.44
  // units.
  EXPECT_FLOAT_EQ(TNTool::ConvertMillimeterToWorldLength(camera, 25.4f), 160.0f / 36);
  game.ExpectError("Camera_is_null");
  // A null camera is reported and answered with -1, which no real length can be mistaken for.
  EXPECT_EQ(TNTool::ConvertMillimeterToWorldLength(nullptr, 5), -1);
}

TEST(TNTool, TheSeededGeneratorsGiveTheKnownValues) {
  Game game({.boots = false});
  TNTool::SetSeed(0);
  // Braces evaluate their elements from left to right, so the draws happen in the written order.
  // As function arguments they could be reordered, and the known values would no longer line up.
  EXPECT_THAT(
      (std::vector{TNTool::Rand(0, 10), TNTool::Rand(5, 5), TNTool::Rand(0, 10), TNTool::Rand(0, 10)}),
      ElementsAre(8, 5, 9, 8));
  MSRandom random(0);
  EXPECT_THAT((std::vector{random.Next(), random.Next(5, 5), random.Next(0)}), ElementsAre(38, 5, 21238));

  Prefs::SetString("DeviceUniqueId", "abc");
  // The character codes of "abc" add up to 97 + 98 + 99 = 294. A size of 10 gives 294 % 10 = 4, a
  // size of 0 gives the whole sum, and -1 gives 0.
  EXPECT_THAT(
      (std::vector{TNTool::GetUniqueIndex(10), TNTool::GetUniqueIndex(0), TNTool::GetUniqueIndex(-1)}),
      ElementsAre(4, 294, 0));

  std::vector<int> visited;
  // The callback returns true for each of these indices, as all are above 0, and the walk goes on
  // to the end. Both bounds are included; the order is left open.
  TNTool::ExecuteForEachRandomIndex(2, 5, [&](int index) { return visited.emplace_back(index) > 0; });
  EXPECT_THAT(visited, UnorderedElementsAre(2, 3, 4, 5));
}

TEST(TNTool, MergesTexturesFromTheTopLeftAndPacksColours) {
  const Color red{1, 0, 0, 1};
  const auto solid = [](Color color) { return TNTool::CreateDummyTexture(3, 3, color); };
  const auto target = TNTool::CreateDummyTexture(4, 4, red);
  TNTool::MergeTexture2D(target.get(), {solid(red), solid(kWhite), solid(kBlack)}, 2, 2);
  // Rows count from the bottom, so y = 2 and 3 are the upper half. The sources fill upper left,
  // upper right and lower left; the quarter without a source ends with alpha 0 although the target
  // began red.
  EXPECT_EQ(target->GetPixel(1, 2), red);
  EXPECT_EQ(target->GetPixel(2, 3), kWhite);
  EXPECT_EQ(target->GetPixel(1, 1), kBlack);
  EXPECT_EQ(target->GetPixel(3, 0).a, 0);

  // Alpha takes the highest byte, followed by red, green and blue.
  EXPECT_EQ(TNTool::ColorToUInt({0x11, 0x22, 0x33, 0xf4}), 0xf4112233);
  EXPECT_EQ(TNTool::UIntToColor(0xf4112233), (TNCommon::Color32{0x11, 0x22, 0x33, 0xf4}));
}

TEST(StringExt, Base64GoesThereAndBackAndRefusesWhatIsNone) {
  using enum StringExt::Encoding;
  // The same text gives other bytes in each encoding: "añ" is 61 C3 B1 in UTF-8 and 61 00 F1 00 in
  // UTF-16.
  const std::tuple<const char*, StringExt::Encoding, const char*> cases[] = {
      {"", UTF8, ""}, {"a", UTF8, "YQ=="}, {"añ", UTF8, "YcOx"}, {"añ", UTF16_LITTLE_ENDIAN, "YQDxAA=="}};
  for (const auto& [plain, encoding, encoded] : cases) {
    EXPECT_EQ(StringExt::Base64Encode(plain, encoding), encoded);
    EXPECT_EQ(StringExt::Base64Decode(encoded, encoding), plain);
  }
  // In turn: padding left out, a letter after the padding, a blank, nothing but padding, and three
  // padding signs.
  for (const char* bad : {"YWJjZA", "YQ=a", "Y Q=", "====", "Y==="})
    EXPECT_EQ(StringExt::Base64Decode(bad), std::nullopt) << bad;
}

TEST(StringExt, MatchesWildcardsAndPairsUpQueries) {
  // Case is ignored, a star may stand for nothing at all, and a question mark needs exactly one
  // character. The pattern must cover the whole text, and a dot is just a dot.
  for (const char* wildcard : {"level*", "LEVEL1?", "*l*2", "*", "level12**"})
    EXPECT_TRUE(StringExt::Like("Level12", wildcard)) << wildcard;
  for (const char* wildcard : {"level?", "", "level.*", "*1", "level12?"})
    EXPECT_FALSE(StringExt::Like("Level12", wildcard)) << wildcard;
  // Neighbouring segments are paired with each other, not a key with its value; an odd one at the
  // end gets an empty partner.
  EXPECT_THAT(StringExt::parseQueryString("a=1&b=2&c"), ElementsAre(Pair("a=1", "b=2"), Pair("c", "")));
}

class Dial final : public Component {
 public:
  const ClassTable& Class() const override {
    // Built on the first call and shared by all dials; the names given here are the ones the
    // lookups below use.
    static const ClassTable table = Describe<Dial>("Dial", Component::Class())
                                        .Property("Level", &Dial::level)
                                        .Message("SetLevel", &Dial::SetLevel);
    return table;
  }
  void SetLevel(int value) { level = value; }
  int level = 0;
};

TEST(ObjectExt, ReachesMembersByName) {
  Dial dial;
  ObjectExt::SetPropValue(dial, "Level", 7);
  EXPECT_EQ(ObjectExt::GetPropValue<int>(dial, "Level"), 7);
  // ObjectExt throws both for a wrong type and for an unknown name.
  EXPECT_THROW(ObjectExt::GetPropValue<bool>(dial, "Level"), std::invalid_argument);
  EXPECT_THROW(ObjectExt::SetFieldValue(dial, "Colour", 1), std::invalid_argument);

  // PropertyAccess is lenient instead: case does not matter, writing an unknown name does nothing,
  // and reading one gives 0.
  PropertyAccess::SetPropValue(dial, "level", 8);
  PropertyAccess::SetPropValue(dial, "colour", 1);
  EXPECT_EQ(PropertyAccess::GetPropValue<int>(dial, "Level"), 8);
  EXPECT_EQ(PropertyAccess::GetPropValue<int>(dial, "Colour"), 0);
}

TEST(SceneGraph, ListsExactlyTheScreensThatExist) {
  Game game({.prepare = [] { Prefs::SetString("TOS_Agreed", "yes"); }});
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("PopupWnd"); }));
  const auto namesBelow = [&](std::string_view root) {
    std::vector<std::string> names;
    for (const Object* screen : game.Get(root).Children()) names.push_back(screen->Name());
    return names;
  };
  // Held by value, so the list does not depend on how long the result of Get lives.
  const SceneGraph::EngineScene listed = SceneGraph::Get().value().uScenes.at(0);
  EXPECT_THAT(listed.scenes, UnorderedElementsAreArray(namesBelow("GameScene")));
  EXPECT_THAT(listed.popups, UnorderedElementsAreArray(namesBelow("PopupWnd")));
}

TEST(SceneGraph, AFaultInItsResourceIsLocated) {
  Game game({.resources = {{"SceneGraph.json", "{\n  ?"}}, .boots = false});
  game.ExpectError(" on Line:2  Col:3");
  EXPECT_FALSE(SceneGraph::Get());
}

}  // namespace
