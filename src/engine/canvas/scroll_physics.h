#pragma once

// How a list moves. Positions run from 0 at its start to `range` at its end.
namespace engine::canvas {

// Where the content shows when a finger has pulled it to `position`: beyond an end it gives way less and
// less, and never by 0.4 of the window.
float RubberBand(float position, float range, float visibleLength);

// One step of a critically damped spring that takes about `smoothTime` and never passes its target.
float SmoothDamp(float position, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine::canvas
