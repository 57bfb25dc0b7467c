/*
 * Leaves all checking to the JSON library, whose conversion throws on a mismatch.
 */
#include "social/attribution/text_members.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

std::map<std::string, std::string> ReadTextMembers(std::string_view json) {
  return engine::ParseJson(json).get<std::map<std::string, std::string>>();
}
