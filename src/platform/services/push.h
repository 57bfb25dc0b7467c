#pragma once

#include "engine/prelude.h"
#include "services/push/push_messaging.h"

namespace TNCommon {

// Push gifts for a screen that wants to grant them itself, and the player's switch for push messages. It
// starts to listen at its first use. The game's own gifts go through the ControlCenter.
class Push {
 public:
  struct Msg {
    // Wrong, after a failed assertion, unless the data names a wallet item and an amount above 0.
    explicit Msg(const PushMessage::Data& data);
    bool IsWrong() const { return isWrong; }

    bool isWrong = true;
    std::string title, desc, item;
    int amount = 0;
  };

  static bool Enable();
  static void SetEnable(bool value);
  static std::string GetNotificationValue() { return Enable() ? "1" : "0"; }

  static void AddMessageHandler(const Tracked& owner, std::function<void(const Msg&)> callback);
  static void RemoveMessageHandler(const Tracked& owner);
  static void ProcessMessageData(const PushMessage::Data& data);
  static void ProcessGainItem(const Msg& msg);

  static void OnFIRMessageReceived(const PushMessage& message);
  static void OnFIRTokenReceived(std::string token);
};

}  // namespace TNCommon
