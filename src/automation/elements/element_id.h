#pragma once

#include <string>
#include <string_view>

// Reads element ids and selectors, which both have the form OBJECT or OBJECT:COMPONENT.
namespace TNA::ElementId {

// The first run of characters without a colon.
std::string ObjectPart(std::string_view id);
// What follows the last colon, up to a "["; empty when the id spells out no component.
std::string NamedComponent(std::string_view id);
// The named component; failing that the object's own name after a colon, and "Transform" without one.
std::string ComponentPart(std::string_view id);

inline bool HasComponentPart(std::string_view id) { return id.find(':') != std::string_view::npos; }
inline bool IsSticky(std::string_view id) { return id.find('-') != std::string_view::npos; }

}  // namespace TNA::ElementId
