/*
 * Builds small objects directly in a running game and checks how the automation server finds,
 * measures, reads, changes and presses them. The link between the two sides is the instance id as
 * text, taken from the component here and handed to the server there. Do is used where an action
 * should succeed and gives its value, while Ask gives the whole reply so that a failure's status
 * and message can be checked. The final test parses the page source as XML and queries it by path.
 */
#include <pugixml.hpp>

#include "automation/elements/sticky.h"
#include "engine/canvas/input_field.h"
#include "engine/input/box_collider.h"
#include "engine/text/label.h"
#include "support/automated_game.h"
#include "ui/input/touch_ui_item.h"

namespace {

using namespace testing;
using Reply = AutomationClient::Reply;

std::string Attribute(const AutomatedGame& game, const std::string& id, const char* name) {
  return game.Do("GetElementAttribute", {{"elementId", id}, {"attribute", name}});
}

std::string IdOf(const Component& component) { return std::to_string(component.InstanceId()); }

TEST(AutomationElements, AreFoundByEveryStrategyWithTheShownOneFirst) {
  AutomatedGame game;
  Object& root = Object::Create("root");
  // The hidden twin is made first, so the shown one can come first in the results only by being
  // shown, not by its age.
  Object& hidden = root.AddChild("twin");
  hidden.SetActive(false);
  Object& shown = root.AddChild("twin");
  shown.tag = "marked";
  // Kept as text because the toggle's id is still needed after its object has been destroyed.
  const std::string toggle = IdOf(shown.Add<engine::canvas::Toggle>()),
                    transform = IdOf(shown.GetTransform());

  EXPECT_EQ(game.Find("name", "twin"), transform);
  EXPECT_EQ(game.Find("xpath", "/root/twin:Toggle"), toggle);
  EXPECT_EQ(game.Find("tag name", "marked:Toggle"), toggle);
  EXPECT_EQ(game.Find("class name", "Toggle"), toggle);
  // The id is the toggle's, yet the answer is the Transform: without a component part, every
  // strategy but the class name gives that one.
  EXPECT_EQ(game.Find("id", toggle), transform);
  EXPECT_THAT(game.FindAll("name", "twin"), ElementsAre(transform, IdOf(hidden.GetTransform())));
  EXPECT_THAT(game.FindAll("name", "nobody"), IsEmpty());

  // Each entry holds strategy, selector, the "multiple" flag and the expected message. An empty
  // flag counts as false.
  const std::array<const char*, 4> failures[] = {
      {"name", "twin:Label", "false", "Could not find <Label> on <twin>"},
      {"class name", "twin:Label", "",
       "Find strategy type class name cannot have component part: twin:Label"},
      {"smell", "twin", "", "Find strategy type unsupported: smell"},
      {"id", "-5", "", "There is no element <-5>"},
      {"name", "twin:Toggle", "true",
       "FindElement - Multiple strategy does not currently support component selection"},
      {"id", "1", "true", "FindElement - You cannot find multiple of the same id"},
      {"xpath", "/root", "true", "FindElement - Do not currently support xpath"}};
  for (const auto& [strategy, selector, multiple, message] : failures) {
    EXPECT_EQ(
        game.Ask("FindElement", {{"strategy", strategy}, {"selector", selector}, {"multiple", multiple}}),
        (Reply{"13", message}));
  }

  root.Destroy();
  game.Frames();
  // An id that once named something gets a message of its own, different from the "There is no
  // element" for an id that names nothing.
  EXPECT_THAT(game.Ask("GetElementSize", {{"elementId", toggle}}), FieldsAre("13", HasSubstr("destroyed")));
}

TEST(AutomationElements, HaveStickyIdsThatNeedNoSearch) {
  AutomatedGame game;
  // Added without an id, the component makes one up, and the UNSAFE mark tells it from an id that
  // was given.
  Object::Create("made").Add<TNA::Sticky>();
  EXPECT_THAT(game.Find("name", "made"), MatchesRegex("TNA-UNSAFE-[0-9a-f-]{36}:Transform"));

  Object& built = Object::Create("built");
  built.Add<TNA::Sticky>("0f8fad5b-d9cb-469f-a165-70867728950e");
  built.Add<Label>("hello");
  // The id is put together by hand from the prefix, the given id and a component name, with no
  // find beforehand.
  EXPECT_EQ(game.Do("GetElementText", {{"elementId", "TNA-0f8fad5b-d9cb-469f-a165-70867728950e:Label"}}),
            "hello");
}

TEST(AutomationElements, AreMeasuredInWindowPixelsFromTheUpperLeft) {
  AutomatedGame game;
  // Wider than the widest view, which leaves a bar of 160 pixels at each side. A unit is 36 pixels.
  game.Resize(2000, 720);
  Object& box = Object::Create("box");
  // The centre lies at 1000 + 0.52 * 36 = 1018.72 pixels across and 360 - 5 * 36 = 180 down. Less
  // half the size, 72 and 36, the upper left corner is at 946.72 and 144, and the fraction is
  // dropped.
  box.GetTransform().SetLocalXY({0.52f, 5});
  const std::string id = IdOf(box.Add<BoxCollider>(Vec2(4, 2)));

  EXPECT_EQ(game.Do("GetElementLocation", {{"elementId", id}}), R"({"x":"946","y":"144","z":"0"})");
  EXPECT_EQ(game.Do("GetElementSize", {{"elementId", id}}), R"({"depth":"0","height":"72","width":"144"})");
  EXPECT_EQ(Attribute(game, id, "name"), "BoxCollider");
  EXPECT_EQ(Attribute(game, id, "displayed"), "true");
  // The view ends 10 units above its middle and the box now reaches from 8.5 to 10.5, so an
  // element that is partly cut off already counts as not displayed.
  box.GetTransform().SetLocalY(9.5f);
  EXPECT_EQ(Attribute(game, id, "displayed"), "false");
  EXPECT_EQ(game.Ask("GetElementAttribute", {{"elementId", id}, {"attribute", "mood"}}),
            (Reply{"13", "Unsupported element request"}));
}

TEST(AutomationElements, LetTheirTextBeReadAndChanged) {
  AutomatedGame game;
  const std::string label = IdOf(Object::Create("label").Add<Label>("old"));
  const std::string field = IdOf(Object::Create("field").Add<engine::canvas::InputField>());
  for (const std::string& id : {label, field}) {
    // With "replace" the old text goes; without it, as in the next call, the new text is appended.
    game.Do("SetElementText", {{"elementId", id}, {"text", "a \"ñ\""}, {"replace", "true"}});
    game.Do("SetElementText", {{"elementId", id}, {"text", "\nb"}});
    EXPECT_EQ(game.Do("GetElementText", {{"elementId", id}}), "a \"ñ\"\nb");
    game.Do("ClearElementText", {{"elementId", id}});
    EXPECT_EQ(game.Property(id, "text"), "");
  }
  // A missing property is reported as the value of a successful reply, whereas asking for the text
  // of an element that has none fails.
  EXPECT_EQ(game.Property(label, "mood"), "Label has no property 'mood'");
  EXPECT_EQ(game.Ask("GetElementText", {{"elementId", game.Find("name", "GameScene")}}).status, "13");
}

TEST(AutomationElements, AreHeldByALongClickForItsDuration) {
  using Type = engine::canvas::EventTrigger::Type;
  AutomatedGame game;
  auto& trigger = Object::Create("target").Add<engine::canvas::EventTrigger>();
  std::vector<double> times;
  for (const Type type : {Type::PointerDown, Type::PointerUp}) {
    trigger.On(type).Add(trigger, [&](const engine::PointerEvent& event) {
      // The driver counts y from the top and the event from the bottom, so 20 becomes 720 - 20 =
      // 700. The release still carries the position of the press.
      EXPECT_EQ(event.pressPosition, Vec2(100, 700));
      times.push_back(Clock::Time());
    });
  }
  const auto hold = [&](const char* seconds) {
    return game
        .Ask("TouchLongClickElement",
             {{"elementId", IdOf(trigger)}, {"x", "100"}, {"y", "20"}, {"duration", seconds}})
        .status;
  };
  EXPECT_EQ(hold("1e9"), "13");
  EXPECT_EQ(hold("2"), "0");
  // Exactly one press and one release: the refused hold of 1e9 seconds must not have touched the
  // target at all.
  ASSERT_THAT(times, SizeIs(2));
  EXPECT_NEAR(times[1] - times[0], 2, 2 * Game::kFrame);
}

TEST(AutomationPageSource, ListsWhatIsShownUnderValidNames) {
  AutomatedGame game;
  Object& panel = Object::Create("panel");
  panel.AddChild("hidden").Add<Label>().GetObject().SetActive(false);
  panel.AddChild("Button (1)").Add<TouchUIItem>();
  // Holds characters that XML names do not allow. Each of them becomes a dot, and the leading
  // digit gets an underscore before it, which gives "_5....".
  panel.AddChild("5/<\x01>").Add<engine::canvas::Toggle>();

  pugi::xml_document page;
  ASSERT_TRUE(page.load_string(game.Do("PageSource").c_str()));
  const auto has = [&](const char* path) { return !page.select_nodes(path).empty(); };
  // The index is 1 because the hidden child still counts as the first. The panel has no entry of
  // its own, so the button stands directly below the root, with its full path kept in an
  // attribute.
  EXPECT_TRUE(
      has("/hierarchy/Button..1.[@name='Button (1)'][@index=1][@xpath='/panel/Button (1)']"
          "[@clickable='true'][@checkable='false'][@bounds='[640,360][0,0]']"));
  EXPECT_TRUE(has("/hierarchy/_5....[@clickable='true'][@checkable='true']"));
  EXPECT_TRUE(has("/hierarchy/MainScene//play[@clickable='true']"));
  // One query for three things that must be absent, so a match for any of them fails the check.
  EXPECT_FALSE(has("//hidden | /hierarchy/panel | //PlayScene"));
}

}  // namespace
