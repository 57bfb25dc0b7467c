#include "support/designer.h"

#include "engine/render/camera.h"
#include "support/lobby.h"

using engine::Input;
using engine::Key;

Designer::Designer() : Game({.editorDir = folder.Path()}) { lobby::AwaitScene(*this, "EditorScene"); }

EPrefab::Card& Designer::CardAt(Data::Cell cell) const {
  return Get<EPrefab::Card>(fmt::format("card_({}.0, {}.0, {}.0)", cell.x, cell.y, cell.z));
}

Vec2 Designer::PointOf(Vec2 place) const { return Editor().cam->WorldToScreen(place); }

EPrefab::Card& Designer::Place(int x, int y) {
  TapAt(PointOf(PlaceOf(Editor().TileAt(x, y))));
  Frames(2);
  return *Editor().Cards().at(Editor().Cards().size() - 1);
}

void Designer::RightClick(const EPrefab::Card& card) {
  MoveTo(PointOf(PlaceOf(card)));
  Hold(Key::MOUSE_RIGHT);
  Wait(0.15);
  Hold(Key::MOUSE_RIGHT, false);
}

void Designer::DragBy(const EPrefab::Card& card, Vec2 distance) {
  const Vec2 goal = PointOf(PlaceOf(card) + distance);
  PressAt(PointOf(PlaceOf(card)));
  MoveTo(goal);
  Release();
  Frames(2);
}

void Designer::Hold(Key key, bool isDown) {
  Input::PushKey(key, isDown);
  Frames();
}

void Designer::Type(std::string_view field, const std::string& text) {
  Click(field);
  Input::PushText(text);
  Frames();
  PressKey(Key::ENTER);
  Frames(2);
}

void Designer::Click(std::string_view button) {
  Tap("EditorScene/" + std::string(button));
  Frames(3);
}
