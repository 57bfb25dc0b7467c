/*
 * Holds scheduled notifications by index, moves each one that falls due to the list of shown ones,
 * and keeps the rest in a JSON file. A routine and the background tick both lead to ShowDue, which
 * also saves. Calls that change the schedule only set a flag, and SaveChanges turns it into one
 * write at the next check, pause change or destruction.
 */
#include "services/notifications/local_notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"
#include "engine/routines/routines.h"
#include "engine/runtime/application.h"
#include "engine/runtime/desktop.h"
#include "engine/storage/files.h"
#include "services/owner_file.h"
#include "services/settings.h"

namespace {

constexpr float kWatchSeconds = 1;

void ShowOnDesktop(const LocalNotifications::Notification& notification) {
  const char* sound = notification.sound ? "boolean:suppress-sound:false" : "boolean:suppress-sound:true";
  // The arguments reach the program without a shell, so quotes in a message need no escaping. "--"
  // ends the options, so a title such as "-5 coins" is still read as text.
  const char* arguments[] = {"notify-send",
                             "--app-name=Cardmere",
                             "--hint",
                             sound,
                             "--",
                             notification.title.c_str(),
                             notification.message.c_str(),
                             nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    return Log::Warning("The desktop cannot show notifications: notify-send is missing");
  }
  // A child that has ended stays a zombie until someone waits for it. The detached thread does
  // that, so the game's own thread never blocks on it.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

LocalNotifications::LocalNotifications() : file(Settings::Current().dataDir / kFileName) {
  Load();
  // A minimised game runs no frames, and may never run another.
  engine::Application::OnPauseChanged.Add(*this, [this](bool) { SaveChanges(); });
  engine::Application::OnBackgroundTick.Add(*this, &LocalNotifications::ShowDue);
  engine::Routines::Start(CoWatch(this));
}

LocalNotifications::~LocalNotifications() {
  engine::Guarded([this] { SaveChanges(); });
}

// An index that is already scheduled is overwritten. A date in the past is accepted too, and falls
// due at the next check.
bool LocalNotifications::registNotification(const std::string& message, const std::string& title,
                                            const std::string& date, bool sound, int index) {
  const auto due = DateTime::Parse(date);
  if (isRefusing || !due) return false;
  scheduled[index] = {title, message, *due, sound};
  hasChanges = true;
  return true;
}

bool LocalNotifications::unregistNotification(int index) {
  if (isRefusing) return false;
  // An unknown index still counts as success, but causes no write.
  if (scheduled.erase(index) > 0) hasChanges = true;
  return true;
}

// The routine holds a Ref and tests it after each wait, so it ends once the object is gone.
Routine LocalNotifications::CoWatch(Ref<LocalNotifications> self) {
  while (self) {
    self->ShowDue();
    co_await RealSeconds{kWatchSeconds};
  }
}

void LocalNotifications::ShowDue() {
  // The time is read once for both passes. With a second reading, an entry that fell due in
  // between would be erased without being shown.
  const DateTime now = Clock::Now();
  const auto isDue = [now](const auto& entry) { return entry.second.date <= now; };
  for (const auto& entry : scheduled) {
    if (!isDue(entry)) continue;
    shown.push_back(entry.second);
    // Without a window the notification still counts as shown and leaves the schedule; only the
    // desktop call is left out.
    if (engine::Desktop::HasWindow()) ShowOnDesktop(entry.second);
  }
  if (std::erase_if(scheduled, isDue) > 0) hasChanges = true;
  SaveChanges();
}

void LocalNotifications::Load() try {
  for (const auto& entry : engine::ParseJson(ReadKeptFile(file).value_or("[]"))) {
    const auto date = DateTime::Parse(entry.at("date").get<std::string>());
    // An empty optional compares less than any date, so an entry whose date does not parse is
    // dropped here as well, before the date is dereferenced below.
    if (date <= Clock::Now()) continue;
    scheduled[engine::WholeNumberAt<int>(entry.at("index"), 0)] = {entry.at("title"), entry.at("message"),
                                                                   *date, entry.at("sound")};
  }
} catch (const nlohmann::json::exception&) {
  SetAsideUnreadable(file);
  // Entries read before the bad one go too, so the schedule is never half a file.
  scheduled.clear();
}

void LocalNotifications::SaveChanges() {
  // Taking and clearing the flag in one step keeps the check each second from writing a file that
  // has not changed.
  if (!std::exchange(hasChanges, false)) return;
  auto list = nlohmann::json::array();
  for (const auto& [index, entry] : scheduled) {
    list.push_back({{"index", index},
                    {"title", entry.title},
                    {"message", entry.message},
                    {"date", entry.date.Format()},
                    {"sound", entry.sound}});
  }
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw, and
  // nothing would be saved.
  if (!StoreDataFile(file, list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    Log::Warning("Cannot write to {}", file.string());
  }
}
