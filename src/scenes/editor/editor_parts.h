#pragma once

#include <span>

#include "editor/panel/editor_panel.h"
#include "editor/panel/value_field.h"
#include "editor/scene/editor_scene_handler.h"
#include "scenes/kit/kit.h"

// The pieces of the editor's screen.
namespace editor_parts {

inline constexpr float kPanelWidth = 10;
// The bars above and below the board are centred on the room beside the panel.
inline constexpr float kBarX = -kPanelWidth / 2;
inline constexpr float kBarWidth = 24.8f;
// In front of the highest pile of cards.
inline constexpr float kControlsZ = -60;

// A whole number that a field shows and changes.
struct Number {
  std::function<std::optional<int>()> get;
  std::function<void(int)> set;
  int least = 0, most = 999'999;
  // A number outside is refused, as text that is no number, rather than brought within.
  bool refusesOutside = false;
};

// A box to type in, centred on `at`.
kit::Node TextField(const kit::Node& parent, std::string name, Vec2 at, float width, ValueField::Getter get,
                    ValueField::Setter set);
kit::Node NumberField(const kit::Node& parent, std::string name, Vec2 at, float width, Number number);

void BuildScene(Object& root);
void AddSidePanel(const kit::Node& screen, EditorSceneHandler& editor, EditorPanel& panel);
// The top of the panel: the ranks and the kinds that new cards get, and the values of the selected card. The
// kinds share a room of fixed size, however many there are.
void AddCardSection(const kit::Node& side, EditorSceneHandler& editor, EditorPanel& panel,
                    std::span<const Data::CardKind> kinds);
void AddCommandList(const kit::Node& bar, EditorPanel& panel);

}  // namespace editor_parts
