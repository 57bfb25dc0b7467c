#include "social/attribution/text_members.h"

#include <nlohmann/json.hpp>

std::map<std::string, std::string> ReadTextMembers(std::string_view json) {
  return nlohmann::json::parse(json).get<std::map<std::string, std::string>>();
}
