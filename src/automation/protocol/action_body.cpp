/*
 * Turns the bytes of a request into an action name and its parameters. DecodeBody converts the
 * declared charset to UTF-8, and ActionBody::Parse checks the envelope and flattens its params.
 * Neither calls the other, so the caller has to decode first.
 */
#include "automation/protocol/action_body.h"

#include <iconv.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/json_text.h"
#include "engine/prelude.h"

namespace TNA {
namespace {

using nlohmann::json;

// Four bytes are the longest UTF-8 character; a body of 10 bytes gets a buffer of 40.
constexpr size_t kMostUtf8BytesPerByte = 4;

json ParseRequest(std::string_view body) {
  json root = engine::ParseJson(body, /*allowExceptions=*/false);
  // With exceptions off, malformed JSON also ends up here, as a value that is no object.
  if (!root.is_object()) throw std::invalid_argument("Server: The request is no JSON object");
  return root;
}

Parameters MembersOf(const json& object) {
  Parameters members;
  for (const auto& [name, value] : object.items()) {
    if (value.is_null()) continue;
    // The flag keeps the string "12" and the number 12 apart, since both are stored as the text
    // 12.
    members.Set(name, {value.is_string() ? value.get<std::string>() : value.dump(), value.is_string()});
  }
  return members;
}

// Lower case and stripped quotes make the header's charset="UTF-8" come out as utf-8.
std::string CharsetOf(std::string_view contentType) {
  constexpr std::string_view kKey = "charset=";
  for (const std::string& piece : text::Split(text::ToLower(contentType), ';')) {
    const std::string_view field = text::Trim(piece);
    if (field.starts_with(kKey)) return text::Replace(field.substr(kKey.size()), "\"", "");
  }
  return "";
}

}  // namespace

ActionBody ActionBody::Parse(std::string_view body) {
  const json root = ParseRequest(body);
  const Parameters envelope = MembersOf(root);
  if (const std::string cmd = envelope.Text("cmd"); cmd != "action") {
    throw std::invalid_argument("Server: Cannot queue an action of unknown command type: " + cmd);
  }
  const auto params = root.find("params");
  if (params == root.end() || !params->is_object()) {
    throw std::invalid_argument("JobRequest cannot assign null data");
  }
  return {envelope.Text("action"), MembersOf(*params)};
}

std::string DecodeBody(std::string body, std::string_view contentType) {
  const std::string charset = CharsetOf(contentType);
  if (charset.empty() || charset == "utf-8") return body;

  iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (reinterpret_cast<intptr_t>(converter) == -1) throw std::invalid_argument("Server: Unknown charset");
  const OnScopeExit release([&] { iconv_close(converter); });
  std::string decoded(body.size() * kMostUtf8BytesPerByte, '\0');
  char *from = body.data(), *to = decoded.data();
  size_t unread = body.size(), room = decoded.size();
  // iconv advances the pointers and lowers both counts. Bytes left unread mean that it stopped at
  // a sequence it could not convert, and the unused room is cut off the result.
  iconv(converter, &from, &unread, &to, &room);
  if (unread > 0) throw std::invalid_argument("Server: The request is not in its declared charset");
  decoded.resize(decoded.size() - room);
  return decoded;
}

}  // namespace TNA
