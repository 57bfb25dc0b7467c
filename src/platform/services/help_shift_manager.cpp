#include "platform/services/help_shift_manager.h"

#include "platform/core/platform.h"
#include "services/help/help_desk.h"
#include "services/services.h"

const ClassTable& HelpShiftManager::Class() const {
  static const ClassTable table = Describe<HelpShiftManager>("HelpShiftManager", Component::Class())
                                      .Message("ShowHelp", &HelpShiftManager::ShowHelp);
  return table;
}

void HelpShiftManager::Awake() {
  Log::Info("HelpShift:Initialize()");
  Tarnwick::Context::HelpShiftManager() = this;
}

void HelpShiftManager::ShowHelp() {
  Tarnwick::Platform::SetRecoverPoint("helpshift");
  Services::Get<HelpDesk>().ShowFaq();
}

void HelpShiftManager::RegisterToken(std::string token) {
  Services::Get<HelpDesk>().RegisterDeviceToken(std::move(token));
}
