#pragma once

#include "engine/prelude.h"
#include "services/push/push_messaging.h"

// Takes push messages from the folder "push" in the data folder: one JSON file each, in the order of their
// names, one a second. They wait while the device is offline or the game is paused.
//
//   {"topic": "news", "data": {"item": "coin"}, "notification": {"title": "Hello", "body": "..."}}
class PushInbox final : public Component {
 public:
  static constexpr const char* kFolder = "push";

  // The topic is empty for a message to this device.
  Event<const std::string&, const PushMessage&> OnMessage;

 private:
  void Start() override { StartRoutine(CoWatch()); }
  Routine CoWatch();
  void DeliverNext();
};
