#pragma once

#include <string>

#include "engine/base/event.h"

// The mobile backend's push messages. Its events are raised on the main thread.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // The token arrives later, through OnTokenReceived.
  virtual void RequestToken() = 0;

  engine::Event<std::string> OnTokenReceived;
};
