#pragma once

#include <string>

// The device's scheduled notifications, each known by its index. Both calls tell whether they succeeded.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // The date is a local time, as DateTime::Format writes it.
  virtual bool registNotification(const std::string& message, const std::string& title,
                                  const std::string& date, bool sound, int index) = 0;
  virtual bool unregistNotification(int index) = 0;
};
