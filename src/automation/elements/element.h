#pragma once

#include "engine/prelude.h"

// What a driver can read of an element, which is any component.
namespace TNA::Element {

// In window pixels, from the upper left corner.
struct ScreenRect {
  Vec2 origin{0}, size{0};
};

// Both go through the class's table, and give the reason instead when they fail.
std::string ReflectProperty(const Component& element, std::string_view name);
std::string ReflectMethod0(Component& element, std::string_view name);

// As in "/GameScene/PlayScene/title:Label".
std::string ConstructXPath(const Component& element);
// Of the element's object. One that neither shows nor takes anything itself is a point.
ScreenRect ConstructScreenRect(const Component& element);
// Cuts off the fractions.
glm::ivec2 WholePixels(Vec2 pixels);

inline std::string GetName(const Component& element) { return std::string(element.Class().ShortName()); }
inline std::string GetClassName(const Component& element) { return element.Class().fullName; }
bool DetermineDisplayed(const Component& element);
inline bool GetEnabled(const Component& element) { return element.IsEnabled(); }
bool GetSelected(const Component& element);

// A text or an image, as opposed to a mesh or particles.
bool IsGraphic(const Component& component);

}  // namespace TNA::Element
