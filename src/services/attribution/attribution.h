#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values of a rich event, which the service keeps in this order.
using RichEventValues = std::vector<std::pair<std::string, std::string>>;

// The install-attribution service.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SetAppId(std::string appId) = 0;
  // The device's id, which the service keeps where a phone would give its IMEI.
  virtual void SetDeviceId(std::string deviceId) = 0;
  virtual void Start(const std::string& developerKey) = 0;
  virtual void StopTracking(bool isStopped) = 0;
  // The push token by which the service would learn of an uninstall.
  virtual void SetUninstallToken(std::string token) = 0;

  // These two answer later, by a message to the object of that name: "didReceiveConversionData" with JSON
  // or "didReceiveConversionDataWithError"; "onInviteLinkGenerated" or "onInviteLinkGeneratedFail".
  virtual void RequestConversionData(const std::string& callbackObject) = 0;
  virtual void RequestInviteLink(const std::map<std::string, std::string>& parameters,
                                 const std::string& callbackObject) = 0;
  virtual void SetInviteTemplate(std::string templateId) = 0;

  // The service's own id for this install.
  virtual std::string AttributionId() = 0;
  // Dropped before Start and while tracking is stopped.
  virtual void SendRichEvent(std::string_view name, const RichEventValues& values) = 0;
};
