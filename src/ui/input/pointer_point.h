#pragma once

#include "engine/prelude.h"

// A screen point in the world, as the camera that shows the object sees it, and in the object's own space.
// Both lie at the object's depth; without a camera they are its origin.
Vec3 WorldPointOf(const Object& object, Vec2 screenPoint);
Vec3 LocalPointOf(const Object& object, Vec2 screenPoint);
