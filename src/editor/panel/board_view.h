#pragma once

#include "engine/prelude.h"

class EditorSceneHandler;

// Aims the board's camera, so that the grid and every card fill the room that the panel and the bars leave.
class BoardView final : public Component {
 public:
  const ClassTable& Class() const override;

  Ref<EditorSceneHandler> editor;
  // What is taken from the view at its left and bottom edges, and at its right and top edges.
  Vec2 lowMargins{0}, highMargins{0};

 private:
  void Update() override;
};
