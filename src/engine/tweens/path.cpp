/*
 * Moves a transform along a Catmull-Rom curve through a list of points. When the tween begins, the
 * curve is cut into samples and the distance to each is summed up. Every step then goes from eased
 * share to distance, from distance to sample and from there to a position, so the speed follows
 * the ease and not the spacing of the points.
 */
#include <algorithm>

#include "engine/objects/transform.h"
#include "engine/tweens/timeline.h"
#include "engine/tweens/tweeners.h"

namespace engine::tween {
namespace {

constexpr int kSamplesPerSegment = 10;

class PathTimeline final : public Timeline {
 public:
  PathTimeline(Transform& transform, bool isLocal, std::vector<Vec3> points, float duration)
      : Timeline(transform, std::max(duration, 0.0f)),
        transform(transform),
        isLocal(isLocal),
        points(std::move(points)) {
    target = &transform;
  }

 private:
  void Begin() override {
    const Vec3 start = isLocal ? transform.LocalPosition() : transform.Position();
    // The points themselves are changed, which works because Seek calls Begin just once per
    // timeline.
    if (isRelative) {
      for (Vec3& point : points) point += start;
    }
    // The curve has to start where the transform is. Even an empty list ends up with two points,
    // which Point needs to extend the curve beyond its ends.
    if (points.size() < 2 || points.front() != start) points.insert(points.begin(), start);
    if (points.size() < 2) points.push_back(start);

    lengths = {0};
    for (int sample = 1; sample <= Segments() * kSamplesPerSegment; ++sample) {
      const auto at = static_cast<float>(sample);
      lengths.push_back(lengths.back() + glm::distance(AtSample(at - 1), AtSample(at)));
    }
  }

  void Show(float time, bool) override {
    // Eases that overshoot are held at the ends of the path.
    const float share = std::clamp(easing.At(time, duration), 0.0f, 1.0f);
    const Vec3 position = share == 1 ? points.back() : AtSample(SampleAt(share * lengths.back()));
    isLocal ? transform.SetLocalPosition(position) : transform.SetPosition(position);
  }

  int Segments() const { return static_cast<int>(points.size()) - 1; }

  // Beyond the ends, the curve is steered as if it went straight on.
  Vec3 Point(int index) const {
    if (index < 0) return 2.0f * points[0] - points[1];
    if (index > Segments()) return 2.0f * points[Segments()] - points[Segments() - 1];
    return points[index];
  }

  Vec3 AtSample(float sample) const {
    const float along = sample / kSamplesPerSegment;
    // The very last sample belongs to the last segment: with 2 segments, sample 20 gives i = 1 and
    // a fraction of 1.
    const int i = std::min(static_cast<int>(along), Segments() - 1);
    return CatmullRom(Point(i - 1), Point(i), Point(i + 1), Point(i + 2), along - static_cast<float>(i));
  }

  float SampleAt(float length) const {
    // The narrowed range keeps both after[-1] and *after valid. With lengths 0, 2, 6 and a length
    // of 3, the step is 4 and the sample 1 + 1 / 4 = 1.25. Points that coincide give a step of 0,
    // which must not divide.
    const auto after = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length);
    const float step = *after - after[-1];
    return static_cast<float>(after - lengths.begin() - 1) + (step > 0 ? (length - after[-1]) / step : 0);
  }

  Transform& transform;
  bool isLocal;
  std::vector<Vec3> points;
  // The distance travelled at each sample.
  std::vector<float> lengths;
};

}  // namespace

Tween Path(Transform& transform, std::vector<Vec3> points, float duration) {
  return Tweens::Play(std::make_shared<PathTimeline>(transform, false, std::move(points), duration));
}

Tween LocalPath(Transform& transform, std::vector<Vec3> points, float duration) {
  return Tweens::Play(std::make_shared<PathTimeline>(transform, true, std::move(points), duration));
}

}  // namespace engine::tween
