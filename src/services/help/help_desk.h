#pragma once

#include <map>
#include <string>

// The help desk.
class HelpDesk {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~HelpDesk() = default;

  virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                       const Values& configuration) = 0;
  // What the desk's staff see beside a player's question.
  virtual void SetMetadata(Values metadata) = 0;

  virtual void ShowFaq() = 0;
  virtual void ShowConversation() = 0;
  // Lets the desk's answers reach the device as push messages.
  virtual void RegisterDeviceToken(std::string token) = 0;
};
