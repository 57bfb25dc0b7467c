#pragma once

#include <map>
#include <string>
#include <string_view>

// Reads a JSON object whose members are all texts. Throws a std::exception for anything else.
std::map<std::string, std::string> ReadTextMembers(std::string_view json);
