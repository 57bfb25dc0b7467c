#pragma once

#include "services/device/device.h"
#include "services/help/help_desk.h"
#include "services/services.h"

// Opens the help page that ships with the game.
class LocalHelpDesk final : public HelpDesk {
 public:
  void ShowFaq() override { Services::Get<Device>().OpenUrl("page:help"); }
  void RegisterDeviceToken(std::string token) override { deviceToken = std::move(token); }

  const std::string& DeviceToken() const { return deviceToken; }

 private:
  std::string deviceToken;
};
