/*
 * Ties a component to the help desk service: waking publishes it in the context and installs the
 * desk with its credentials, after which either Show message sets the recover point and opens the
 * FAQ or the conversation.
 */
#include "platform/services/help_shift_manager.h"

#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "services/help/help_desk.h"
#include "services/services.h"

const ClassTable& HelpShiftManager::Class() const {
  static const ClassTable table = Describe<HelpShiftManager>("HelpShiftManager", Component::Class())
                                      .Message("ShowHelp", &HelpShiftManager::ShowHelp)
                                      .Message("ShowContact", &HelpShiftManager::ShowContact);
  return table;
}

void HelpShiftManager::Initialize() {
  Log::Info("HelpShift:Initialize()");
  Tarnwick::Context::HelpShiftManager() = this;
  auto& help = Services::Get<HelpDesk>();
  // The credentials are read here, on Awake, so all three must be filled in before the component
  // wakes.
  help.Install(apiKey, domainName, appID, {{"enableLogging", "YES"}});
  help.SetMetadata({{"adid", Tarnwick::Profile::ADID()}});
}

void HelpShiftManager::ShowHelp() {
  Tarnwick::Platform::SetRecoverPoint("helpshift");
  Services::Get<HelpDesk>().ShowFaq();
}

void HelpShiftManager::ShowContact() {
  Tarnwick::Platform::SetRecoverPoint("helpshift");
  Services::Get<HelpDesk>().ShowConversation();
}

void HelpShiftManager::RegisterToken(std::string token) {
  Services::Get<HelpDesk>().RegisterDeviceToken(std::move(token));
}
