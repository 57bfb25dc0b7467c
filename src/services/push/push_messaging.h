#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/event.h"

struct PushMessage {
  using Data = std::map<std::string, std::string>;
  struct Notification {
    std::string title, body;
  };

  std::optional<Data> data;
  std::optional<Notification> notification;
};

// The mobile backend's push messages. Its events are raised on the main thread.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // The token arrives later, through OnTokenReceived.
  virtual void RequestToken() = 0;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;

  engine::Event<std::string> OnTokenReceived;
  engine::Event<const PushMessage&> OnMessageReceived;
};
