#include "platform/controlcentre/control_center.h"

#include "engine/runtime/application.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "services/device/device.h"
#include "services/services.h"
#include "services/settings.h"

namespace Tarnwick {

void ControlCenter::GetControlCenterInfo() {
  if (!Services::Get<Device>().IsOnline()) return;
  if (Platform::IsEU()) {
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    return Debugger::Log("ControlCenter.GetControlCenterInfo set default profile for eu");
  }
  const Settings& settings = Settings::Current();
  if (settings.controlCentreUrl.empty() && settings.userLevel) {
    engine::Application::Post([level = *settings.userLevel] { Profile::SetUserLv(level); });
  }
}

}  // namespace Tarnwick
