#pragma once

#include "automation/protocol/parameters.h"

namespace TNA {

// What a request to "/action" asks for: {"cmd": "action", "action": NAME, "params": {...}}.
struct ActionBody {
  // Takes any bytes, and needs no running game. Throws std::invalid_argument for all but that form.
  static ActionBody Parse(std::string_view body);

  std::string action;
  Parameters params;
};

// The body in UTF-8, given its Content-Type header. Throws std::invalid_argument when the declared charset is
// unknown or the bytes do not fit it.
std::string DecodeBody(std::string body, std::string_view contentType);

}  // namespace TNA
