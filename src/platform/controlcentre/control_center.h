#pragma once

#include "engine/prelude.h"

struct PushMessage;

namespace Tarnwick {

struct InventoryItem;

// Asks the operator's control centre for this device's user level and its gift messages, which the player
// accepts in an alert. Push messages with the same fields take the same road. See docs/control-centre.md.
class ControlCenter {
 public:
  struct Msg {
    // Names the message, and the preference that marks it as used.
    std::string idx;
    // Both escaped as for an address.
    std::string title, desc;
    // An id that ends in "_pkg" stands for the rewards of a shop entry.
    std::string item;
    std::optional<std::string> amount;
    // Carried, and not used.
    std::string needAck, url;
  };

  struct Data {
    std::string protocolVer;
    std::optional<int32_t> userLv;
    std::vector<Msg> message;
  };

  static constexpr const char* protocolVersion = "2.1";

  // When set, it gets the messages in place of the alert.
  static inline PerRun<std::function<void(const Msg&)>> OnMessageArrived;
  // The last reply; empty before the first, and after one that could not be read.
  static inline PerRun<std::optional<Data>> data;
  static inline PerRun<bool> isDataDownLoading;

  // At start-up, and whenever the player comes back.
  static void GetControlCenterInfo();
  static void OnFIRMessageReceived(const PushMessage& message);

  // Reading a reply (control_center_reply.cpp). Members of the wrong type are skipped.
  static std::optional<Data> ParseControlCenterInfo(std::string_view json);
  // Drops the messages that are empty, used or badly named.
  static void ValidateMessage(Data& reply);

  // Gifts (control_center_gifts.cpp).
  static void InvokeMessageCallback(const Msg& msg);
  static void ShowAlert(const Msg& msg);
  static void UseMessage(const Msg& msg);
  // False when the item stands for no shop entry, and so is to be granted as itself.
  static bool HandlePackageItem(const InventoryItem& item, int count, const Msg& msg);

 private:
  static void OnReply(const std::string& json);
  // Logs a message whose mark would overwrite a part of the save.
  static bool HasUsableIdx(const Msg& msg);
};

}  // namespace Tarnwick
