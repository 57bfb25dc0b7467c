#pragma once

#include <string>

// The help desk.
class HelpDesk {
 public:
  virtual ~HelpDesk() = default;

  virtual void ShowFaq() = 0;
  // Lets the desk's answers reach the device as push messages.
  virtual void RegisterDeviceToken(std::string token) = 0;
};
