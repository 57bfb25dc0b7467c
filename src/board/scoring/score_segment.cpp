/*
 * Turns the empty share of a segment into the width of its fill.
 */
#include "board/scoring/score_segment.h"

#include "engine/render/sprite.h"

const ClassTable& ScoreSegment::Class() const {
  static const ClassTable table =
      Describe<ScoreSegment>("ScoreSegment", Component::Class()).Property("Offset", &ScoreSegment::Offset);
  return table;
}

void ScoreSegment::SetOffset(float value) {
  offset = value;
  const float height = fill->Size().y;
  // Switched off at 1, where a piece as wide as it is high would still show.
  fill->SetEnabled(offset < 1);
  // A length of 4 and a height of 1 give a width of 2.5 at offset 0.5.
  fill->SetSize(Vec2(glm::mix(length, height, offset), height));
}
