#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace Tarnwick::SocialAPI {

// Publishes on a social network for the player: a story, a photo or a like, each after making sure of the
// login and the permission. One request at a time. Each answers once, with false when the player backs out
// or the network fails or stays silent.
class Boaster {
 public:
  using Callback = std::function<void(bool)>;
  // The members of a JSON object: a text as it is, anything else as JSON.
  using Dictionary = std::map<std::string, std::string>;

  struct Image {
    std::string name;
    engine::TexturePtr texture;
  };

  struct State {
    // Logged in with the permission to publish; never cleared.
    bool fbInit = false;
    // Of the current request.
    bool fbCancel = false;
    bool fbDone = false;
    // Empty until first read.
    std::optional<std::vector<std::string>> permissions;
    // The same for the second network.
    bool twInit = false;
    bool twCancel = false;
    bool twDone = false;
  };
  static inline PerRun<State> state;

  static void FacebookReadyToPublish(Callback callback);
  static void FacebookPost(std::string message, std::string pictureUrl, Callback callback);
  static void FacebookPostImage(Image image, std::string message, Callback callback);
  static void FacebookLikePage(std::string url, Callback callback);
  // The second network takes no posts, and this never answers.
  static void Twit(const std::string& /*message*/, const Callback& /*callback*/) {}

  static bool isPermissionExist(std::string_view permission);
  static RoutineHandle buildPermissionList();
  // Empty for anything but a JSON object.
  static Dictionary parseResult(std::string_view text);
  // Answers with the photo's id, which is empty after a failure.
  static void facebookUploadImage(std::string message, Image image,
                                  std::function<void(std::string)> callback);

  // For a network client that reports by events (boaster_handlers.cpp).
  static void facebookLoginFailed(std::string_view error);
  static void facebookReauthorizationFailed(std::string_view error);
  static void facebookDialogFailed(std::string_view error);
  static void facebookComposerCompleted(bool didSucceed);
  static void facebookDialogCompletedWithUrl(std::string_view url);
  static void facebookGraphRequestCompleted(std::string_view result);
  static void facebookGraphRequestFailed(std::string_view error);
  static void twitterLoginFailed(std::string_view error);
  static void twitterPostFailed(std::string_view error);
  static void twitterRequestSucceeded(std::string_view /*result*/) { state->twDone = true; }
  static void twitterPostSucceeded() { state->twDone = true; }
  static void twitterSheetCompleted(bool success) { (success ? state->twDone : state->twCancel) = true; }
};

}  // namespace Tarnwick::SocialAPI
