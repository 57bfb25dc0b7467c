#pragma once

#include <set>

#include "services/push/push_inbox.h"

// Makes up a token and keeps it in a file that only its owner may read. From then on it delivers the
// messages of the PushInbox.
class LocalPushMessaging final : public PushMessaging, public engine::Tracked {
 public:
  static constexpr const char* kTokenFile = "push_token";

  void RequestToken() override;
  void Subscribe(const std::string& topic) override { topics.insert(topic); }
  void Unsubscribe(const std::string& topic) override { topics.erase(topic); }

 private:
  void OpenInbox();

  std::set<std::string> topics;
  Ref<PushInbox> inbox;
};
