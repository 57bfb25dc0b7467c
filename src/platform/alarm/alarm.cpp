/*
 * Keeps three records of an alarm in step: the entry in the list, the notification on the device,
 * and a marker preference that maps the caller's key to the entry's index. Register clears the
 * key's earlier alarm, picks a free index, hands the alarm to the device and stores list and
 * marker. Unregister goes from key to marker to index and undoes all three. The list is read from
 * the preferences on first use and written back after each change.
 */
#include "platform/alarm/alarm.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"
#include "platform/alarm/alarm_android.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick {
namespace {

using Json = engine::OrderedJson;

constexpr const char* kListKey = "Alarm";

// Empty until the stored list has been read, which differs from a list that was read and holds no
// alarms.
PerRun<std::optional<std::vector<Alarm::Entry>>> entrys;

std::vector<Alarm::Entry>& List() {
  if (!*entrys) Alarm::Init();
  return **entrys;
}

// An index out of range is damage: only a sound list can cancel what the device holds.
std::optional<std::vector<Alarm::Entry>> ReadList(std::string_view stored) try {
  std::vector<Alarm::Entry> list;
  for (const Json& entry : engine::ParseJson<Json>(stored)) {
    // A missing or unreadable date becomes the present moment instead of spoiling the list, since
    // the entry's index is still needed to cancel it.
    const DateTime utc = DateTime::Parse(entry.value("date", "")).value_or(Clock::UtcNow());
    // Read with at, so that a missing index throws and the whole list is refused, whereas a
    // missing title or message just becomes empty.
    const std::optional<int> index = engine::WholeNumberIn<int>(entry.at("index"), 0);
    if (!index) return std::nullopt;
    list.push_back({*index, entry.value("title", ""), entry.value("msg", ""), utc.ToLocal()});
  }
  return list;
} catch (const Json::exception&) {
  return std::nullopt;
}

void StoreList() {
  Json list = Json::array();
  for (const Alarm::Entry& entry : List()) {
    // Dates are stored in UTC and turned back to local time by ReadList, so an entry keeps its
    // moment when the device changes its time zone.
    list.push_back({{"index", entry.index},
                    {"title", entry.title},
                    {"msg", entry.msg},
                    {"date", entry.date.ToUtc().Format("yyyy-MM-ddTHH:mm:ssZ")}});
  }
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
  // here.
  Prefs::SetString(kListKey, list.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string MarkerOf(std::string_view key) { return std::string(Alarm::PREFIX).append(key); }

// Needs the entries in rising order of index. Indexes 0, 1, 3 give 2, and an empty list gives 0.
// Unsorted, 1 before 0 would give 1, which is taken.
int SmallestFreeIndex(const std::vector<Alarm::Entry>& sorted) {
  int index = 0;
  for (const Alarm::Entry& entry : sorted) {
    if (entry.index == index) ++index;
  }
  return index;
}

// Markers outlive AllUnregister. One that still names this index would cancel the index's new owner.
void DropMarkersOf(int index) {
  // Say key "a" had index 0, AllUnregister ran, and "b" then got 0. If the marker of "a" stayed,
  // Unregister("a") would cancel the alarm of "b".
  for (const std::string& key : Prefs::Keys()) {
    if (key.starts_with(Alarm::PREFIX) && Prefs::FindInt(key, 0) == index) Prefs::DeleteKey(key);
  }
}

}  // namespace

// Unreadable alarms count as none.
void Alarm::Init() { *entrys = Prefs::ReadString(kListKey, ReadList).value_or(std::vector<Entry>()); }

// This is the live list and not a copy, so a reference or iterator into it may not survive the
// next Register or Unregister.
const std::vector<Alarm::Entry>& Alarm::Entries() { return List(); }

void Alarm::Register(std::string_view key, std::string title, std::string message, DateTime alarmTime,
                     bool isSoundEnabled) {
  const double hours = (alarmTime - Clock::Now()).TotalHours();
  // For a time that has passed, the other overload is not reached, so an alarm already registered
  // under this key stays in place.
  if (hours > 0) Register(key, std::move(title), std::move(message), hours, isSoundEnabled);
}

void Alarm::Register(std::string_view key, std::string title, std::string message, double intervalHours,
                     bool isSoundEnabled) {
  // Clears the key's earlier alarm first, so that a key owns one alarm at most. The index that
  // this frees can be handed out again below.
  Unregister(key);
  // Rounded to the tick that the clock counts in, or nine o'clock could come back from its trip through
  // hours as 8:59:59.
  const auto ticks = std::llround(intervalHours * 3600 * TimeSpan::kTicksPerSecond);
  const DateTime date = Clock::Now() + TimeSpan::Ticks(ticks);
  const int index = RegisterInternal(std::move(title), std::move(message), date, isSoundEnabled);
  // Must run before the new marker is written, because it deletes every marker with this index and
  // would take the new one too.
  DropMarkersOf(index);
  Prefs::SetInt(MarkerOf(key), index);
  Prefs::Flush();
}

int Alarm::RegisterInternal(std::string title, std::string message, DateTime date, bool isSoundEnabled) {
  Debugger::Assert(!title.empty() && !message.empty(), "An alarm needs a title and a message");
  // SmallestFreeIndex relies on this order, and the entry added below may break it again, so the
  // sort is repeated for each alarm.
  std::ranges::sort(List(), {}, &Entry::index);
  const int index = SmallestFreeIndex(List());
  const Entry& entry = List().emplace_back(index, std::move(title), std::move(message), date);
  // The strings were moved into the entry, so they are read from there. The entry is kept even if
  // the device refuses the alarm.
  AlarmAndroid::Register(index, entry.title, entry.msg, date, isSoundEnabled);
  StoreList();
  return index;
}

void Alarm::Unregister(std::string_view key) {
  const std::string marker = MarkerOf(key);
  if (!Prefs::HasKey(marker)) return;
  // When no index can be read from the marker, there is nothing to cancel, but the marker is still
  // removed.
  if (const std::optional<int> index = Prefs::FindInt(marker, 0)) UnregisterInternal(*index);
  Prefs::DeleteKey(marker);
  Prefs::Flush();
}

void Alarm::UnregisterInternal(int index) {
  if (!Debugger::Assert(index >= 0, "An alarm's index cannot be negative")) return;
  // The device comes first: the entries to cancel are looked up in the list, and after the erase
  // there would be none to find.
  AlarmAndroid::Unregister(GetUnregisterEntrys(index), index);
  std::erase_if(List(), [index](const Entry& entry) { return entry.index == index; });
  StoreList();
}

// Returns copies of the entries with this index. An index that nobody holds gives an empty list,
// and then nothing is cancelled.
std::vector<Alarm::Entry> Alarm::GetUnregisterEntrys(int index) {
  std::vector<Entry> matches = List();
  std::erase_if(matches, [index](const Entry& entry) { return entry.index != index; });
  return matches;
}

// Cancels before clearing, as the device is told entry by entry from this list. The markers stay,
// and are dropped when their index is given out again.
void Alarm::AllUnregister() {
  AlarmAndroid::AllUnregister(List());
  List().clear();
  StoreList();
}

}  // namespace Tarnwick
