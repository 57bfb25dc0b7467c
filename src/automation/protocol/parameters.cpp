/*
 * Reads parameters by name and gives a missing one a plain default, so callers need no check of
 * their own.
 */
#include "automation/protocol/parameters.h"

#include <cmath>

#include "engine/prelude.h"

namespace TNA {

const Parameters::Member* Parameters::Find(std::string_view name) const {
  const auto found = members.find(name);
  return found == members.end() ? nullptr : &found->second;
}

std::string Parameters::Text(std::string_view name) const {
  const Member* member = Find(name);
  return member ? member->text : "";
}

double Parameters::Number(std::string_view name) const {
  const double number = text::ParseDouble(Text(name)).value_or(0);
  // NaN would make every later comparison false.
  return std::isnan(number) ? 0 : number;
}

bool Parameters::Flag(std::string_view name) const {
  // "False" is false as well, but "0" is true.
  const std::string value = text::ToLower(Text(name));
  return !value.empty() && value != "false";
}

}  // namespace TNA
