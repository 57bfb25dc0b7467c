/*
 * Lays out the editor's key help for its two modes, as cells of a small grid filled column by
 * column. Both lists stand in the same bar, so one has to be hidden whenever the other shows; tile
 * mode starts visible.
 */
#include "scenes/editor/editor_parts.h"

using namespace kit;

namespace editor_parts {
namespace {

constexpr int kRows = 3;
constexpr Vec2 kCell{12.2f, 0.78f};
constexpr float kKeyWidth = 3.3f;
constexpr TextStyle kText = kLight.Sized(0.53f);

// Each command is two texts: "editor_key_<name>" for what to press, and "editor_do_<name>" for what it does.
Node AddCommands(const Node& list, const std::vector<std::string>& names) {
  for (int i = 0; i < std::ssize(names); ++i) {
    // Column and row come from whole divisions: number 4 gives (0, 0), the centre. Three columns,
    // nine commands, fit around it.
    const Node row = list.Group(names[i], Vec2(i / kRows - 1, 1 - i % kRows) * kCell);
    row.Text("key", Key("editor_key_" + names[i]), {kKeyWidth, 0}, kText.Colored(kGold), kKeyWidth)
        .AlignedRight();
    row.Text("effect", Key("editor_do_" + names[i]), {kKeyWidth + 0.4f, 0}, kText, kCell.x - kKeyWidth - 0.6f)
        .AlignedLeft();
  }
  return list;
}

}  // namespace

void AddCommandList(const Node& bar, EditorPanel& panel) {
  panel.tileModeHelp = AddCommands(bar.Group("tileMode"), {"place", "remove", "wheel", "to_cards", "leave"});
  panel.cardModeHelp =
      AddCommands(bar.Group("cardMode"), {"drag", "turn", "wheel", "to_tiles", "pile", "fan"}).Hidden();
}

}  // namespace editor_parts
