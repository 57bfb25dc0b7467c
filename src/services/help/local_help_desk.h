#pragma once

#include "services/device/device.h"
#include "services/help/help_desk.h"
#include "services/services.h"

// Opens the help page that ships with the game. It needs no credentials, and has nobody to talk to.
class LocalHelpDesk final : public HelpDesk {
 public:
  void Install(const std::string&, const std::string&, const std::string&, const Values&) override {}
  void SetMetadata(Values values) override { metadata = std::move(values); }
  void ShowFaq() override { Services::Get<Device>().OpenUrl("page:help"); }
  void ShowConversation() override { ShowFaq(); }
  void RegisterDeviceToken(std::string token) override { deviceToken = std::move(token); }

  const std::string& DeviceToken() const { return deviceToken; }
  const Values& Metadata() const { return metadata; }

 private:
  Values metadata;
  std::string deviceToken;
};
