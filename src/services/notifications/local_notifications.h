#pragma once

#include <filesystem>

#include "engine/prelude.h"
#include "services/notifications/notifications.h"

// Keeps the schedule in notifications.json. One that falls due while the game runs goes to the desktop's
// notification service; one that fell due while it did not is dropped.
class LocalNotifications final : public Notifications, public Tracked {
 public:
  static constexpr const char* kFileName = "notifications.json";

  struct Notification {
    std::string title, message;
    DateTime date;
    bool sound = false;
  };

  LocalNotifications();
  ~LocalNotifications() override;

  bool registNotification(const std::string& message, const std::string& title, const std::string& date,
                          bool sound, int index) override;
  bool unregistNotification(int index) override;

  const std::map<int, Notification>& Scheduled() const { return scheduled; }
  // Those that fell due in this run.
  const std::vector<Notification>& Shown() const { return shown; }

  bool isRefusing = false;

 private:
  void Load();
  void SaveChanges();
  void ShowDue();
  static Routine CoWatch(Ref<LocalNotifications> self);

  std::filesystem::path file;
  std::map<int, Notification> scheduled;
  std::vector<Notification> shown;
  // The game changes dozens at a time, so they are saved together.
  bool hasChanges = false;
};
