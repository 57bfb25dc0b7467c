#pragma once

#include "services/push/push_messaging.h"

// Makes up a token and keeps it in a file that only its owner may read.
class LocalPushMessaging final : public PushMessaging, public engine::Tracked {
 public:
  static constexpr const char* kTokenFile = "push_token";

  void RequestToken() override;
};
