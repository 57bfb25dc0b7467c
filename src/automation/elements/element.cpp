/*
 * Answers questions about a component: its properties and methods through the class table, its
 * path, and where its object lies in the window. For the geometry, Corners picks two world points,
 * ToWindow converts them, and ConstructScreenRect returns the first with the distance to the
 * second. DetermineDisplayed builds on that rectangle.
 */
#include "automation/elements/element.h"

#include "engine/canvas/rect_transform.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace TNA::Element {
namespace {

using engine::Screen;

// Rounding must not push what fills the window out of it.
constexpr float kSlackPixels = 0.01f;
// Keeps the conversion to int defined, as a float outside the range of a 32-bit int may not be
// converted.
constexpr float kFarthestPixel = 1e9f;

template <class Read>
std::string TextOrFailure(Read read) {
  try {
    return read();
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

// A screen that was never shown has no camera yet; it will have the standard one.
Vec2 ToWindow(const Object& object, Vec2 world) {
  // The fallback puts the world's origin at the middle: 0 / ViewSize + 0.5 is half of the screen's
  // size.
  const Camera* camera = Camera::Showing(object);
  return Screen::ToWindow(camera ? camera->WorldToScreen(world)
                                 : (world / Screen::ViewSize() + 0.5f) * Screen::Size());
}

// The world points that the rectangle runs from and to.
std::pair<Vec2, Vec2> Corners(const Object& object) {
  const auto fromUpperLeft = [](const Rect& area) {
    return std::pair(Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y));
  };
  // The first match decides: layout, then collider, then renderer. Graphics run from the upper
  // left and other renderers from the lower left, so their heights differ in sign. An object with
  // none of these gives its position twice, hence size zero.
  if (const auto* layout = object.Get<engine::canvas::RectTransform>())
    return fromUpperLeft(layout->WorldRect());
  if (const auto* collider = object.Get<BoxCollider>()) return fromUpperLeft(collider->Bounds());
  if (const auto* renderer = object.Get<Renderer>()) {
    const Rect bounds = renderer->Bounds();
    return IsGraphic(*renderer) ? fromUpperLeft(bounds) : std::pair(bounds.min, bounds.max);
  }
  const Vec2 position(object.GetTransform().Position());
  return {position, position};
}

}  // namespace

std::string ReflectProperty(const Component& element, std::string_view name) {
  const ClassTable::Reader* read = element.Class().FindProperty(name);
  if (!read) return fmt::format("{} has no property '{}'", GetName(element), name);
  return TextOrFailure([&] { return (*read)(element); });
}

std::string ReflectMethod0(Component& element, std::string_view name) {
  if (element.Class().FindMessage(name)) {
    // A method without a result answers with an empty text.
    return TextOrFailure([&] { return element.Call(name).value_or(Value()).Or(std::string()); });
  }
  // The tables list getters as properties.
  if (element.Class().FindProperty(name)) return ReflectProperty(element, name);
  return fmt::format("{} has no method '{}'", GetName(element), name);
}

std::string ConstructXPath(const Component& element) {
  const Object& object = element.GetObject();
  if (&element == &object.GetTransform()) return object.Path();
  // A component named like its object is left out after the colon: a Label on an object "Label"
  // ends in "Label:".
  return object.Path() + ":" + (GetName(element) == object.Name() ? "" : GetName(element));
}

ScreenRect ConstructScreenRect(const Component& element) {
  const Object& object = element.GetObject();
  const auto [first, second] = Corners(object);
  const Vec2 origin = ToWindow(object, first);
  return {origin, ToWindow(object, second) - origin};
}

glm::ivec2 WholePixels(Vec2 pixels) {
  // The nudge goes away from zero before the fraction is cut: 99.995 becomes 100.005 and then 100,
  // while 99.5 still gives 99.
  return {glm::clamp(pixels + glm::sign(pixels) * kSlackPixels, -kFarthestPixel, kFarthestPixel)};
}

bool DetermineDisplayed(const Component& element) {
  const auto [origin, size] = ConstructScreenRect(element);
  // Both corners must lie inside, so an object partly outside the window does not count as
  // displayed.
  const Rect window{Vec2(-kSlackPixels), Screen::WindowSize() + kSlackPixels};
  return element.GetObject().IsActiveInHierarchy() && window.Contains(origin) &&
         window.Contains(origin + size);
}

bool GetSelected(const Component& element) { return engine::Pointer::Selected() == &element.GetObject(); }

bool IsGraphic(const Component& component) {
  return dynamic_cast<const Label*>(&component) || dynamic_cast<const Sprite*>(&component);
}

}  // namespace TNA::Element
