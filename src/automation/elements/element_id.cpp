/*
 * Takes ids apart by their colons alone, without looking up what they name.
 */
#include "automation/elements/element_id.h"

#include <algorithm>

namespace TNA::ElementId {

std::string ObjectPart(std::string_view id) {
  // For an empty id or one of colons alone, min turns npos into the length.
  id.remove_prefix(std::min(id.find_first_not_of(':'), id.size()));
  return std::string(id.substr(0, id.find(':')));
}

std::string NamedComponent(std::string_view id) {
  for (auto start = std::ssize(id) - 1; start > 0; --start) {
    // Scans backwards; "title:Label[0]" gives "Label".
    if (id[start - 1] != ':' || id[start] == '[') continue;
    return {id.begin() + start, std::find(id.begin() + start, id.end(), '[')};
  }
  return "";
}

std::string ComponentPart(std::string_view id) {
  if (std::string named = NamedComponent(id); !named.empty()) return named;
  return HasComponentPart(id) ? ObjectPart(id) : "Transform";
}

}  // namespace TNA::ElementId
