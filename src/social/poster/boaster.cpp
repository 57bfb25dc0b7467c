/*
 * Publishes stories, photos and likes to the player's social network account. The Facebook calls
 * start CoPublish, which first gets the player logged in with the publish permission, then awaits
 * the request and reports the outcome to the callback. The routines hand results to each other
 * through shared flags: fbCancel and fbDone describe the latest step, and fbInit remembers that
 * publishing is possible, so later calls skip the login.
 */
#include "social/poster/boaster.h"

#include <nlohmann/json.hpp>

#include "core/tasks/task_manager.h"
#include "engine/base/json_text.h"
#include "engine/render/png.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/services.h"
#include "services/socialnetwork/social_network.h"

namespace Tarnwick::SocialAPI {
namespace {

using Method = SocialNetwork::Method;

constexpr const char* kPublishPermission = "publish_actions";
constexpr const char* kPermissionsPath = "/me/permissions";
constexpr const char* kRecoverPoint = "fb";
// How long to wait for the network alone, and for a dialog that the player has to answer.
constexpr double kRequestSeconds = 30;
constexpr double kDialogSeconds = 600;

SocialNetwork& Network() { return Services::Get<SocialNetwork>(); }
Boaster::State& Flags() { return *Boaster::state; }

// The answer to one call. Silence becomes an error, and an answer that comes after that goes nowhere.
class Reply {
 public:
  SocialNetwork::Answer Receiver() const {
    // The receiver shares ownership of the slot instead of pointing at the Reply, so an answer
    // that arrives after the routine has ended still has somewhere to go.
    return [slot = slot](const SocialNetwork::Result& result) { *slot = result; };
  }

  // The routine reads the slot through this, so the Reply must stay alive until the wait is over.
  // The callers keep it as a local beside the wait.
  Routine CoWait(double seconds) const {
    const double deadline = Clock::RealTime() + seconds;
    while (!*slot && Clock::RealTime() < deadline) co_await NextFrame{};
    if (!*slot) *slot = {.error = "no answer"};
  }

  // The readers from here on dereference the slot, so they may be used only once CoWait has
  // finished and filled it.
  const std::string& Raw() const { return (*slot)->raw; }
  bool HasFailed() const { return !(*slot)->error.empty(); }
  std::string Member(const std::string& key) const { return Boaster::parseResult(Raw())[key]; }
  bool IsCancelled() const { return HasFailed() || Member("cancelled") == "true"; }

 private:
  std::shared_ptr<std::optional<SocialNetwork::Result>> slot =
      std::make_shared<std::optional<SocialNetwork::Result>>();
};

void BeginRequest() { Flags().fbCancel = Flags().fbDone = false; }

// Not a coroutine itself: the request goes out during the call, and only the waiting is left to
// the returned routine.
Routine CoRequest(const Reply& reply, const std::string& path, Method method,
                  std::vector<SocialNetwork::FormField> form) {
  Network().Request(path, method, std::move(form), reply.Receiver());
  return reply.CoWait(kRequestSeconds);
}

void ReadPermissions(const Reply& reply) {
  Log::Info("Boaster.buildPermissionList response : {}", reply.Raw());
  // parseResult has turned the nested array back into JSON text, so it is parsed a second time
  // here.
  const auto entries = engine::ParseJson(reply.Member("data"), false);
  if (!Debugger::Assert(entries.is_array(), "Boaster.buildPermissionList response has no data")) return;
  // A valid answer replaces the whole list, while one without an array leaves the earlier list as
  // it was.
  auto& permissions = Flags().permissions.emplace();
  for (const auto& entry : entries) {
    const auto name = entry.find("permission");
    if (name != entry.end() && name->is_string()) permissions.push_back(*name);
  }
}

Routine CoReadPermissions() {
  const Reply reply;
  Routine request = CoRequest(reply, kPermissionsPath, Method::GET, {});
  co_await request;
  ReadPermissions(reply);
}

// Sets fbCancel unless the player logs in.
Routine CoAskForLogin(const char* logHeading) {
  const Reply reply;
  Network().LogInWithPublishPermissions({kPublishPermission}, reply.Receiver());
  Routine wait = reply.CoWait(kDialogSeconds);
  co_await wait;

  // A login counts as refused when it fails, times out, is cancelled or says outright that nobody
  // is logged in.
  bool isRefused = reply.IsCancelled() || reply.Member("is_logged_in") == "false";
  const double deadline = Clock::RealTime() + kRequestSeconds;
  // The answer may come before the network reports the player as logged in, so this allows up to
  // 30 more seconds before it counts as a refusal.
  while (!isRefused && !Network().IsLoggedIn()) {
    co_await NextFrame{};
    isRefused = Clock::RealTime() >= deadline;
  }
  Log::Info("{}{}", logHeading, isRefused ? "refused" : "logged in");
  Flags().fbCancel |= isRefused;
  if (isRefused) co_return;
  // The list has to be read again after a login, because CoReadyToPublish looks the permission up
  // in it.
  Routine read = CoReadPermissions();
  co_await read;
}

// The network asks for a permission only once, so a player who withheld it starts afresh.
Routine CoLogInAgain() {
  Platform::SetRecoverPoint(kRecoverPoint);
  const Reply reply;
  Routine revoke = CoRequest(reply, kPermissionsPath, Method::DELETE, {});
  // The outcome of the removal is not examined, and the login follows either way.
  co_await revoke;
  Routine login = CoAskForLogin("FB.Login2 result:");
  co_await login;
}

Routine CoReadyToPublish() {
  if (Flags().fbInit) co_return;
  BeginRequest();
  if (!Network().IsLoggedIn()) {
    Routine login = CoAskForLogin("FB.Login result:");
    co_await login;
  }
  // Without a login fbInit stays false, and CoPublish reports that as failure.
  if (!Network().IsLoggedIn()) co_return;
  // A list that was never read counts as a missing permission. A player who was logged in from the
  // start therefore goes through the second login as well, unless buildPermissionList has filled
  // the list.
  if (!Boaster::isPermissionExist(kPublishPermission)) {
    Routine again = CoLogInAgain();
    co_await again;
  }
  Flags().fbInit = !Flags().fbCancel;
}

Routine CoShareStory(std::string message, std::string pictureUrl) {
  Platform::SetRecoverPoint(kRecoverPoint);
  const Reply reply;
  Network().FeedShare({.linkDescription = std::move(message), .picture = std::move(pictureUrl)},
                      reply.Receiver());
  Routine wait = reply.CoWait(kDialogSeconds);
  co_await wait;
  // A dialog that the player cancels can come back without an error, which sets both flags. After
  // a timeout only fbCancel is set. CoPublish judges by fbCancel alone.
  Flags().fbCancel = reply.IsCancelled();
  Flags().fbDone = !reply.HasFailed();
}

Routine CoUpload(std::string message, Boaster::Image image, std::function<void(std::string)> callback) {
  const Reply reply;
  Routine request = CoRequest(
      reply, "me/photos", Method::POST,
      {{"image", engine::EncodePng(*image.texture), image.name + ".png"}, {"message", std::move(message)}});
  co_await request;
  // Here the flag means only that the request has ended. For FacebookPostImage, OnPhotoUploaded
  // then overwrites it with whether an id came back.
  Flags().fbDone = true;
  Platform::SafeCallback(callback, reply.HasFailed() ? "" : reply.Member("id"));
}

// Translates the id into the flags that CoPublish looks at, an empty id being a failure.
void OnPhotoUploaded(const std::string& id) {
  Log::Info("_imageID  : {}", id);
  Flags().fbCancel = id.empty();
  Flags().fbDone = !id.empty();
}

Routine CoLike(std::string url) {
  const Reply reply;
  Routine request = CoRequest(reply, "/me/og.likes", Method::POST, {{"object", std::move(url)}});
  co_await request;
  Log::Info("{}", reply.Raw());
  // The network can also report a failure inside an answer that was delivered normally, so the
  // body is searched for an error too.
  Flags().fbCancel = reply.HasFailed() || !reply.Member("error").empty();
  Flags().fbDone = !Flags().fbCancel;
}

// Without a request it answers whether publishing is possible.
Routine CoPublish(std::optional<Routine> request, Boaster::Callback callback) {
  Routine ready = CoReadyToPublish();
  co_await ready;
  bool isSuccess = Flags().fbInit;
  if (isSuccess && request) {
    // Clears what the login steps left in the flags, so that the result below speaks for the
    // request alone.
    BeginRequest();
    co_await *request;
    isSuccess = !Flags().fbCancel;
  }
  Platform::SafeCallback(callback, isSuccess);
}

}  // namespace

void Boaster::FacebookReadyToPublish(Callback callback) {
  TaskManager::StartRoutine(CoPublish(std::nullopt, std::move(callback)));
}

void Boaster::FacebookPost(std::string message, std::string pictureUrl, Callback callback) {
  TaskManager::StartRoutine(
      CoPublish(CoShareStory(std::move(message), std::move(pictureUrl)), std::move(callback)));
}

void Boaster::FacebookPostImage(Image image, std::string message, Callback callback) {
  // CoUpload dereferences the texture to encode it, so an image without one has to be turned away
  // here.
  if (!image.texture) {
    Log::Error("FacebookPostImage Fail : image is null");
    return Platform::SafeCallback(callback, false);
  }
  TaskManager::StartRoutine(
      CoPublish(CoUpload(std::move(message), std::move(image), OnPhotoUploaded), std::move(callback)));
}

void Boaster::FacebookLikePage(std::string url, Callback callback) {
  TaskManager::StartRoutine(CoPublish(CoLike(std::move(url)), std::move(callback)));
}

void Boaster::facebookUploadImage(std::string message, Image image,
                                  std::function<void(std::string)> callback) {
  if (!image.texture) return Platform::SafeCallback(callback, "");
  // Goes straight to the upload without CoPublish, so login and permission must be settled
  // beforehand, for example through FacebookReadyToPublish.
  TaskManager::StartRoutine(CoUpload(std::move(message), std::move(image), std::move(callback)));
}

bool Boaster::isPermissionExist(std::string_view permission) {
  return state->permissions && std::ranges::count(*state->permissions, permission) > 0;
}

RoutineHandle Boaster::buildPermissionList() { return TaskManager::StartRoutine(CoReadPermissions()); }

// Flattens a JSON object into texts: {"id":"7","is_logged_in":true,"error":null} gives id as 7 and
// is_logged_in as true, with no entry for error. This is why callers compare with "true" and
// "false". Nested values stay JSON text, and anything but an object gives an empty dictionary.
Boaster::Dictionary Boaster::parseResult(std::string_view text) {
  const auto result = engine::ParseJson(text, false);
  Dictionary members;
  if (!result.is_object()) return members;
  for (const auto& [key, value] : result.items()) {
    if (!value.is_null()) members[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return members;
}

}  // namespace Tarnwick::SocialAPI
