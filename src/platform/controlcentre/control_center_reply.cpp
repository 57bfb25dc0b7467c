/*
 * Turns the text of a control-centre reply into Data and keeps only the messages that may be
 * offered. ParseControlCenterInfo parses, reads the members one by one and then lets
 * ValidateMessage filter the list. Bad syntax or a top level that is no object gives an empty
 * result, while a single bad member costs only itself.
 */
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "platform/controlcentre/control_center.h"
#include "platform/controlcentre/game_keys.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick {
namespace {

using Json = nlohmann::json;

// The type is tested before get, which would throw on a number or null. Missing and mistyped
// members look the same to the caller.
std::optional<std::string> TextOf(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

// The values are given by position, so their order must follow the fields of Msg. Only amount
// keeps the difference between missing and empty.
ControlCenter::Msg ReadMsg(const Json& object) {
  const auto member = [&](const char* name) { return TextOf(object, name).value_or(""); };
  return {member("idx"),     member("title"), member("desc"), member("item"), TextOf(object, "amount"),
          member("needAck"), member("url")};
}

ControlCenter::Data ReadData(const Json& object) {
  ControlCenter::Data data{.protocolVer = TextOf(object, "protocolVer").value_or("")};
  if (const auto level = object.find("userLv"); level != object.end() && level->is_number_integer()) {
    // Read through its text, so that a level beyond 32 bits is left out and not cut down:
    // 4294967297 would otherwise turn into 1. A 5.0 or a "5" has already been skipped above.
    data.userLv = text::ParseInt(level->dump());
  }
  if (const auto messages = object.find("message"); messages != object.end() && messages->is_array()) {
    for (const Json& message : *messages) {
      if (message.is_object()) data.message.push_back(ReadMsg(message));
    }
  }
  return data;
}

// The library's own messages quote the text, which must stay out of the log.
std::optional<Json> Parse(std::string_view json) {
  constexpr const char* kHeading = "ControlCenter.ParseControlCenterInfo - JsonDeserializationException - ";
  try {
    return engine::ParseJson(json);
  } catch (const Json::parse_error& failure) {
    Debugger::LogError(fmt::format("{}syntax error at byte {}", kHeading, failure.byte));
  } catch (const Json::out_of_range&) {
    // For instance 1e999, which is valid JSON but fits no double.
    Debugger::LogError(fmt::format("{}a number is out of range", kHeading));
  }
  return std::nullopt;
}

}  // namespace

// An object without known members is still a reply: "{}" gives Data with no level and no messages.
std::optional<ControlCenter::Data> ControlCenter::ParseControlCenterInfo(std::string_view json) {
  if (!Debugger::Assert(!json.empty(), "ControlCenter.ParseControlCenterInfo - json is NullOrEmpty"))
    return {};
  const std::optional<Json> parsed = Parse(json);
  if (!parsed ||
      !Debugger::Assert(parsed->is_object(),
                        "ControlCenter.ParseControlCenterInfo json parse fail : (not an object)")) {
    return {};
  }
  Data reply = ReadData(*parsed);
  ValidateMessage(reply);
  return reply;
}

// True means drop. HasUsableIdx must come before HasKey, so that a key of the game's own is
// reported as such and not as a used message.
void ControlCenter::ValidateMessage(Data& reply) {
  std::erase_if(reply.message, [](const Msg& msg) {
    const bool hasContent = !msg.item.empty() || !msg.desc.empty();
    if (!Debugger::Assert(hasContent, "ControlCenter.ValidateMessage item or desc is null")) return true;
    if (!HasUsableIdx(msg)) return true;
    if (!Prefs::HasKey(msg.idx)) return false;
    Debugger::Log("ControlCenter.ValidateMessage already use message - " + msg.idx);
    return true;
  });
}

bool ControlCenter::HasUsableIdx(const Msg& msg) {
  // Taken as unsigned, because the bytes of a non-ASCII letter could be negative as plain char and
  // pass for control characters.
  if (msg.idx.empty() || std::ranges::any_of(msg.idx, [](unsigned char c) { return c < ' '; })) {
    Debugger::LogWarning("ControlCenter dropped a message whose idx is empty or unreadable");
    return false;
  }
  // A mark is always 1, so a key with any other value is the game's even if the list has missed it. The read
  // takes every kind, so that it never mends a value of the game's as damage.
  const auto isOtherThanAMark = [](const engine::PrefValue& stored) {
    return std::optional(stored != engine::PrefValue(int64_t{1}));
  };
  // Both tests are needed: the list covers keys that are not stored yet or happen to hold 1, the
  // stored value covers keys that the list lacks. An idx with nothing stored is usable.
  if (IsGameKey(msg.idx) || Prefs::Read(msg.idx, isOtherThanAMark).value_or(false)) {
    Debugger::LogWarning("ControlCenter dropped a message whose idx is a key of the game's own - " + msg.idx);
    return false;
  }
  return true;
}

}  // namespace Tarnwick
