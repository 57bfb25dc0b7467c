#include "ui/sprites/curved_line_renderer.h"

namespace {

// Shared by all lines: a flash on one ends the flash of any other.
constexpr const char* kFlashId = "linerender";
constexpr float kMostStepsPerSegment = 1000;

std::vector<Vec3> Smooth(const std::vector<Vec3>& points, float stepLength) {
  if (points.size() < 2 || !(stepLength > 0)) return {};
  std::vector<Vec3> smooth;
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 0; i < last; ++i) {
    const float wanted = std::round(glm::distance(points[i], points[i + 1]) / stepLength);
    const int steps = wanted > 1 ? static_cast<int>(std::min(wanted, kMostStepsPerSegment)) : 1;
    for (int step = 0; step < steps; ++step) {
      smooth.push_back(engine::CatmullRom(points[std::max(i - 1, 0)], points[i], points[i + 1],
                                          points[std::min(i + 2, last)],
                                          static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  smooth.push_back(points.back());
  return smooth;
}

}  // namespace

const ClassTable& CurvedLineRenderer::Class() const {
  static const ClassTable table = Describe<CurvedLineRenderer>("CurvedLineRenderer", Component::Class());
  return table;
}

void CurvedLineRenderer::SetPointsToLine(const std::vector<Vec3>& linePositions, Color clr) {
  if (linePositions == linePositionsOld) return;
  Tweens::Complete(kFlashId);
  Line().SetColor(clr);
  Line().points = Smooth(linePositions, lineSegmentSize);
  Line().width = lineWidth;
  linePositionsOld = linePositions;
}

Routine CurvedLineRenderer::CoLineColor(Color clr, bool isColorChange) {
  Tweens::Complete(kFlashId);
  const Sequence flash(*this);
  if (isColorChange) {
    flash.Append(tween::Tint(Line(), clr, 0.1f));
  } else {
    Line().SetColor(clr);
  }
  flash.Append(tween::Tint(Line(), clr.WithAlpha(0), 0.4f)).SetId(kFlashId);
  co_await NextFrame{};
}
