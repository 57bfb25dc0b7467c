/*
 * Fits the camera to the board in each frame in which the left button is not held.
 */
#include "editor/panel/board_view.h"

#include "editor/scene/editor_scene_handler.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

const ClassTable& BoardView::Class() const {
  static const ClassTable table = Describe<BoardView>("BoardView", Component::Class());
  return table;
}

void BoardView::Update() {
  // The board holds still under a drag.
  if (engine::Input::IsHeld(engine::Key::MOUSE_LEFT)) return;
  const Vec2 half = engine::Screen::ViewSize() / 2.0f;
  const Rect room{lowMargins - half, half - highMargins};
  const Rect board = editor->BoardBounds();
  // Never larger than in the game.
  const float zoom = std::min({room.Width() / board.Width(), room.Height() / board.Height(), 1.0f});
  // A room 14 wide and a board 28 wide give a zoom of 0.5, and so twice the orthographic size.
  editor->cam->SetOrthographicSize(half.y / zoom);
  // Dividing by the zoom turns view units into board units.
  editor->cam->GetTransform().SetLocalXY(board.Center() - room.Center() / zoom);
}
