/*
 * Reads the invite texts from a JSON resource. A missing resource and an empty one look alike
 * here: both give an empty text, for which HaveMetaFile answers false.
 */
#include "social/attribution/apps_flyer_invite_info.h"

#include "engine/storage/resources.h"
#include "platform/diagnostics/debugger.h"
#include "social/attribution/text_members.h"

namespace {

std::string ResourceText() { return engine::Resources::TryRead("invite").value_or(""); }

}  // namespace

bool AppsFlyerInviteInfo::HaveMetaFile() { return !ResourceText().empty(); }

AppsFlyerInviteInfo AppsFlyerInviteInfo::LoadFromFile() {
  try {
    auto info = ReadTextMembers(ResourceText());
    // The order must match the struct's fields. A member absent from the JSON becomes an empty
    // string, since operator[] inserts one.
    return {info["key"], info["name"], info["title"], info["amount"], info["content"], info["linkid"]};
  } catch (const std::exception& failure) {
    Debugger::LogWarning(fmt::format("The resource 'invite' cannot be read: {}", failure.what()));
    return {};
  }
}
