#include <deque>

#include "engine/render/renderer.h"
#include "engine/text/label.h"
#include "scenes/editor/editor_parts.h"
#include "support/designer.h"

namespace {

// What the object and all below it draw.
Rect DrawnArea(Object& object) {
  std::optional<Rect> area;
  for (const engine::Renderer* renderer : object.GetAllInChildren<engine::Renderer>(Inactive::INCLUDE)) {
    const Rect bounds = renderer->Bounds();
    area = area ? area->Union(bounds) : bounds;
  }
  return area.value_or(Rect());
}

// As many kinds as asked for, each with a name of its own.
std::vector<Data::CardKind> MadeUpKinds(int count) {
  std::vector<Data::CardKind> kinds;
  // A kind only views its name.
  static std::deque<std::string> names;
  for (int i = 0; i < count; ++i) {
    Data::CardKind kind = Data::kStoredKinds[i % Data::kStoredKinds.size()];
    kind.name = names.emplace_back(fmt::format("KIND{}", i));
    kinds.push_back(kind);
  }
  return kinds;
}

TEST(EditorPalette, LaysOutAnyNumberOfKindsInTheRoomBetweenTheRanksAndTheSelectedCard) {
  Designer designer;
  for (const int count : {1, 8, 9, 13, 20}) {
    SCOPED_TRACE(fmt::format("{} kinds", count));
    // Asleep, so that the panel does not look for the parts that this test leaves out.
    Object& side = Object::Create(fmt::format("side{}", count));
    side.SetActive(false);
    auto& panel = side.Add<EditorPanel>();
    const std::vector<Data::CardKind> kinds = MadeUpKinds(count);
    editor_parts::AddCardSection(kit::Node(side, designer.Editor()), designer.Editor(), panel, kinds);
    Object& section = *side.Find("card");
    section.Find("selection")->Get<Label>()->SetText("Card (10, 4, 12) lies on 4 cards, under 0");
    const Rect ranks = DrawnArea(*section.Find("ranks"));
    const Rect room{{ranks.min.x, DrawnArea(*section.Find("selection")).max.y}, {ranks.max.x, ranks.min.y}};

    std::vector<Rect> buttons;
    for (const Data::CardKind& kind : kinds) {
      const std::string name(kind.name);
      const Rect button = DrawnArea(*section.Find("abilities/" + name));
      EXPECT_TRUE(room.Contains(button.min) && room.Contains(button.max)) << name;
      for (const Rect& other : buttons) EXPECT_FALSE(button.Overlaps(other)) << name;
      buttons.push_back(button);
    }
    EXPECT_EQ(panel.abilityPlates.size(), kinds.size());
    side.Destroy();
  }
}

}  // namespace
