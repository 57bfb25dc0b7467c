#pragma once

#include "engine/base/ref.h"
#include "services/event_file.h"
#include "services/socialnetwork/social_network.h"

// Asks the player on its own screens, and puts what is published into an outbox file in the data folder,
// with the photos in a folder beside it. A login lasts for the run. Everything fails while the device is
// offline.
class LocalSocialNetwork final : public SocialNetwork, public engine::Tracked {
 public:
  static constexpr const char* kOutboxFile = "outbox.jsonl";
  static constexpr const char* kPhotoFolder = "outbox";
  static constexpr const char* kLoginFace = "SocialNetworkLogin";
  static constexpr const char* kShareFace = "SocialNetworkShare";

  bool IsLoggedIn() const override { return isLoggedIn; }
  void LogInWithPublishPermissions(std::vector<std::string> permissions, Answer answer) override;
  void Request(const std::string& path, Method method, std::vector<FormField> form, Answer answer) override;
  void FeedShare(FeedStory story, Answer answer) override;

 private:
  Result Serve(std::string_view path, Method method, const std::vector<FormField>& form);
  Result Publish(std::string_view kind, const std::vector<FormField>& form);

  EventFile outbox{kOutboxFile};
  bool isLoggedIn = false;
  std::vector<std::string> granted;
};
