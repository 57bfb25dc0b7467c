#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/tweens/tween.h"

namespace engine {

class Renderer;
class Transform;

// SHORTEST turns by at most 180 degrees on each axis; FULL passes every degree between the present angles
// (0..360) and the given ones.
enum class Turn { SHORTEST, FULL };

}  // namespace engine

// The makers of tweens. Durations are seconds; a negative one counts as 0, which ends at the next step.
namespace engine::tween {

// Any value of `owner`.
Tween Vector(const Tracked& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
             float duration);
Tween Float(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float duration);
Tween Between(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set);
// Calls back after a while, also when the owner is inactive by then.
Tween Delay(const Tracked& owner, float seconds, Action action);

Tween Move(Transform& transform, Vec3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vec3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Vec3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
Tween ScaleX(Transform& transform, float to, float duration);
Tween ScaleY(Transform& transform, float to, float duration);
Tween LocalRotate(Transform& transform, Vec3 degrees, float duration, Turn turn = Turn::SHORTEST);

// Along a Catmull-Rom curve from the present position through the points, at even speed before easing.
Tween Path(Transform& transform, std::vector<Vec3> points, float duration);
Tween LocalPath(Transform& transform, std::vector<Vec3> points, float duration);

Tween Tint(Renderer& renderer, Color to, float duration);
Tween Fade(Renderer& renderer, float alpha, float duration);

}  // namespace engine::tween
