/*
 * Takes x and y from the camera and z from the object, then goes through world space to reach the
 * object's own.
 */
#include "ui/input/pointer_point.h"

#include "engine/render/camera.h"

Vec3 WorldPointOf(const Object& object, Vec2 screenPoint) {
  const Camera* camera = Camera::Showing(object);
  const Vec3 origin = object.GetTransform().Position();
  return camera ? Vec3(camera->ScreenToWorld(screenPoint), origin.z) : origin;
}

Vec3 LocalPointOf(const Object& object, Vec2 screenPoint) {
  return object.GetTransform().ToLocal(WorldPointOf(object, screenPoint));
}
