/*
 * Looks up names in a component class's table and then in its bases, nearest first, so a class's
 * own message or property hides one of the same name in a base.
 */
#include "engine/objects/class_table.h"

namespace engine {

std::string_view ClassTable::ShortName() const {
  // "TNA::Sticky" has its last separator at index 4, so the view starts at 5 and gives "Sticky".
  const size_t separator = fullName.find_last_of(":.");
  return std::string_view(fullName).substr(separator == std::string::npos ? 0 : separator + 1);
}

bool ClassTable::IsA(std::string_view name) const {
  return name == fullName || name == ShortName() || (base && base->IsA(name));
}

const ClassTable::Receiver* ClassTable::FindMessage(std::string_view name) const {
  if (const auto found = messages.find(name); found != messages.end()) return &found->second;
  return base ? base->FindMessage(name) : nullptr;
}

const ClassTable::Reader* ClassTable::FindProperty(std::string_view name) const {
  if (const auto found = properties.find(name); found != properties.end()) return &found->second;
  return base ? base->FindProperty(name) : nullptr;
}

}  // namespace engine
