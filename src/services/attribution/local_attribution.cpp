#include "services/attribution/local_attribution.h"

#include "engine/storage/prefs.h"
#include "services/device/device.h"
#include "services/services.h"

std::string LocalAttribution::AttributionId() {
  constexpr const char* kIdKey = "Attribution.Id";
  if (!engine::Prefs::HasKey(kIdKey)) engine::Prefs::SetString(kIdKey, Services::Get<Device>().NewGuid());
  return engine::Prefs::GetString(kIdKey);
}

void LocalAttribution::SendRichEvent(std::string_view name,
                                     const std::map<std::string, std::string>& values) {
  if (!IsTracking()) return;
  file.Append(name, {values.begin(), values.end()},
              {{"app_id", appId}, {"device_id", deviceId}, {"attribution_id", AttributionId()}});
}
