/*
 * Plays a social network on this machine: sheets stand for its dialogs, and an outbox receives
 * what would be posted. Requests go through Serve, which checks the connection, the login and the
 * permissions in that order, and shares go through a sheet; both end in Publish. Answers come from
 * a posted action or from the sheet's callback.
 */
#include "services/socialnetwork/local_social_network.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "services/choice_face.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

using Result = SocialNetwork::Result;

bool IsOnline() { return Services::Get<Device>().IsOnline(); }

Result Unreachable() { return {.error = "The device is offline"}; }
Result NotStored() { return {.error = "The outbox cannot be written"}; }
Result Cancelled() { return {R"({"cancelled":true})"}; }

void AnswerLater(SocialNetwork::Answer answer, Result result) {
  engine::Application::Post(std::bind(std::move(answer), std::move(result)));
}

Result PermissionList(std::vector<std::string> names) {
  // Doubled braces are literal ones in fmt; the name "a" becomes
  // {"permission":"a","status":"granted"}.
  for (std::string& name : names) name = fmt::format(R"({{"permission":"{}","status":"granted"}})", name);
  return {R"({"data":[)" + text::Join(names, ",") + "]}"};
}

}  // namespace

void LocalSocialNetwork::LogInWithPublishPermissions(std::vector<std::string> permissions, Answer answer) {
  // Checked before the sheet opens, so an offline player is not asked in vain.
  if (!IsOnline()) return AnswerLater(std::move(answer), Unreachable());
  ChoiceFace::Ask(kLoginFace, [self = Ref(this), permissions, answer](bool isAccepted) {
    if (!isAccepted) return answer(Cancelled());
    self->isLoggedIn = true;
    // Replaces the earlier list, so permissions of a former login do not add up.
    self->granted = permissions;
    answer({R"({"is_logged_in":true})"});
  });
}

void LocalSocialNetwork::Request(const std::string& path, Method method, std::vector<FormField> form,
                                 Answer answer) {
  // Serve runs at once and only its answer waits, so a post is stored before Request returns. The
  // comparison counts as 1 or 0, which drops one leading slash: "/me/photos" and "me/photos" are
  // the same request.
  AnswerLater(std::move(answer), Serve(std::string_view(path).substr(path.starts_with('/')), method, form));
}

void LocalSocialNetwork::FeedShare(FeedStory story, Answer answer) {
  if (!IsOnline()) return AnswerLater(std::move(answer), Unreachable());
  const std::vector<FormField> form{{"message", story.linkDescription}, {"picture", story.picture}};
  ChoiceFace::Ask(
      kShareFace,
      [self = Ref(this), form, answer](bool isAccepted) {
        // Publish can still fail after the player has agreed, and its error is then the answer.
        answer(isAccepted ? self->Publish("story", form) : Cancelled());
      },
      story.linkDescription);
}

Result LocalSocialNetwork::Serve(std::string_view path, Method method, const std::vector<FormField>& form) {
  if (!IsOnline()) return Unreachable();
  if (!isLoggedIn) return {.error = "Nobody is logged in"};
  if (path == "me/permissions" && method != Method::POST) {
    // Cleared before the list is built, so a deletion answers with an empty one. The login stays,
    // but posts are refused until a new login grants something.
    if (method == Method::DELETE) granted.clear();
    return PermissionList(granted);
  }
  // Stands below the permission request, which must also work when nothing is granted.
  if (granted.empty()) return {.error = "The player has not allowed publishing"};
  if (path == "me/photos" && method == Method::POST) return Publish("photo", form);
  if (path == "me/og.likes" && method == Method::POST) return Publish("like", form);
  return {.error = "Unknown request"};
}

Result LocalSocialNetwork::Publish(std::string_view kind, const std::vector<FormField>& form) {
  const std::string id = Services::Get<Device>().NewGuid();
  EventFields entry{{"id", id}};
  for (const FormField& field : form) {
    // A field without a file name is plain text and goes into the entry as it is.
    if (field.fileName.empty()) {
      entry.emplace_back(field.name, field.value);
      continue;
    }
    // The caller's name for the picture has no say in where it is stored.
    const std::string photo = fmt::format("{}/{}.png", kPhotoFolder, id);
    if (field.value.empty()) return {.error = "The picture is empty"};
    // The picture is written before the entry that names it, so no entry points to a picture that
    // could not be stored.
    if (!StoreDataFile(Settings::Current().dataDir / photo, field.value)) return NotStored();
    entry.insert(entry.end(), {{field.name, photo}, {"fileName", field.fileName}});
  }
  // The id in the answer is the one in the outbox entry, and in the picture's file name if there
  // is one.
  return outbox.Append(kind, entry) ? Result{fmt::format(R"({{"id":"{}"}})", id)} : NotStored();
}
