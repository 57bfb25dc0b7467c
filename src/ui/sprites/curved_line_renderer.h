#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

// Draws a smooth line through points, and flashes it away in the colour of a result.
class CurvedLineRenderer final : public Component {
 public:
  const ClassTable& Class() const override;

  // Does nothing for the points that were drawn last.
  void SetPointsToLine(const std::vector<Vec3>& linePositions, Color clr);
  const std::vector<Vec3>& GetLinePositions() const { return linePositionsOld; }
  void ResetPointsToLine() { Line().points.clear(); }
  void ResetLinePositionOld() { linePositionsOld.clear(); }

  void NoneLine() { StartRoutine(CoLineColor(Color::Bytes(255, 232, 206), false)); }
  void RightLine() { StartRoutine(CoLineColor(Color::Bytes(59, 173, 10), true)); }
  void WrongLine() { StartRoutine(CoLineColor(Color::Bytes(232, 41, 41), true)); }
  void MultiplyRight() { StartRoutine(CoLineColor(Color::Bytes(250, 152, 2), false)); }
  void ExtraLine() { StartRoutine(CoLineColor(Color::Bytes(61, 193, 242), true)); }
  Routine CoLineColor(Color clr, bool isColorChange);

  float lineSegmentSize = 0.15f;
  float lineWidth = 0.1f;

 private:
  engine::LineRenderer& Line() const { return GetObject().GetOrAdd<engine::LineRenderer>(); }

  std::vector<Vec3> linePositionsOld;
};
