/*
 * Turns the events of a network client into flags on the shared state: an error raises the cancel
 * flag of its network, a success the done flag. Each handler writes a log line and sets one flag.
 * None of them answers a caller or clears a flag, so a flag left over from one request must be
 * reset before the next one starts.
 */
#include "social/poster/boaster.h"

namespace Tarnwick::SocialAPI {

void Boaster::facebookLoginFailed(std::string_view error) {
  Log::Info("Facebook login failed: {}", error);
  state->fbCancel = true;
}

void Boaster::facebookReauthorizationFailed(std::string_view error) {
  Log::Info("facebookReauthorizationFailed : {}", error);
  state->fbCancel = true;
}

void Boaster::facebookDialogFailed(std::string_view error) {
  Log::Info("facebookDialogFailed: {}", error);
  state->fbCancel = true;
}

// A composer that closes without success counts as a cancel, so either outcome raises a flag.
void Boaster::facebookComposerCompleted(bool didSucceed) {
  Log::Info("facebookComposerCompletedEvent did succeed: {}", text::ToText(didSucceed));
  (didSucceed ? state->fbDone : state->fbCancel) = true;
}

void Boaster::facebookDialogCompletedWithUrl(std::string_view url) {
  Log::Info("facebookDialogCompletedWithUrl: {}", url);
  state->fbDone = true;
}

void Boaster::facebookGraphRequestCompleted(std::string_view result) {
  Log::Info("facebookGraphRequestCompleted succeed: {}", result);
  state->fbDone = true;
}

void Boaster::facebookGraphRequestFailed(std::string_view error) {
  Log::Info("facebookGraphRequestFailed failed : {}", error);
  state->fbCancel = true;
}

void Boaster::twitterLoginFailed(std::string_view error) {
  Log::Info("twitterLoginFailed : {}", error);
  state->twCancel = true;
}

void Boaster::twitterPostFailed(std::string_view error) {
  Log::Info("twitterPostFailed : {}", error);
  state->twCancel = true;
}

}  // namespace Tarnwick::SocialAPI
