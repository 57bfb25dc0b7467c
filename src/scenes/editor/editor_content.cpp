/*
 * Builds the editor's tile and card and registers them with the editor's scene. Each builder adds
 * the component and its collider to the root, then hands the component the images and texts that
 * vary from one tile or card to the next.
 */
#include "core/data/format/level_grid.h"
#include "scenes/content.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/screens.h"

using namespace kit;

namespace {

void BuildTile(Object& root) {
  constexpr Vec2 kSize{Data::Grid::kTileWidth, Data::Grid::kTileHeight};
  const Node node(root);
  auto& tile = node.Add<EPrefab::Tile>();
  node.Add<BoxCollider>(kSize);
  // The picture is stretched to the collider's size, so what is seen is what can be clicked.
  tile.bg = node.Image("bg", "editor_tile").Sized(kSize);
  tile.posText = node.Text("posText", {}, {}, kLight.Sized(0.4f));
}

void BuildCard(Object& root) {
  const Node node(root);
  auto& card = node.Add<EPrefab::Card>();
  node.Add<BoxCollider>(EPrefab::Card::kColliderSize);
  // The face is translucent. The paper behind it keeps a pile readable, and lets the next card just show.
  node.Image("paper", "editor_card");
  // The paper needs no field, since it stays the same for every card.
  card.underlay = node.Image("underlay", "");
  card.bg = node.Image("bg", "card_joker");
  card.ability = node.Image("ability", "").Hidden();
  // The number is a child of the disc and so stays on it.
  const Node tab = node.Icon("layer", "disc", {0, 1.72f}, 0.8f).Tinted(kInk);
  card.layerText = tab.Text("label", {}, {}, kLight.Sized(0.58f));
}

}  // namespace

void RegisterEditorContent() {
  engine::Templates::Register(EditorSceneHandler::kTileTemplate, BuildTile);
  engine::Templates::Register(EditorSceneHandler::kCardTemplate, BuildCard);
  Screens::AddScene(EditorSceneHandler::kName, editor_parts::BuildScene);
}
