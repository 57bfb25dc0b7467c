/*
 * Stands in for the games platform with a single account, kept as JSON in the data folder.
 * Activate reads the account, SignIn starts a session in it, and reports get through only during a
 * session and while online. A report is worked out on a copy, which Store writes to the file
 * before it replaces the account in memory. Apart from the question put to the player at sign-in,
 * answers are posted, so they do not run inside the call that asked for them.
 */
#include "services/gameservices/local_game_services.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_number.h"
#include "engine/base/json_text.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "services/choice_face.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

using Account = LocalGameServices::Account;

constexpr float kComplete = 100;
constexpr int kStatusOk = 0, kStatusUnreachable = 7;

std::filesystem::path AccountFile() { return Settings::Current().dataDir / LocalGameServices::kFileName; }

// Each number with its range, since the library's own conversion of one beyond it is undefined.
template <class Number, class Read>
std::map<std::string, Number> ReadNumbers(const nlohmann::json& object, Read read) {
  std::map<std::string, Number> numbers;
  for (const auto& [name, value] : object.get<std::map<std::string, nlohmann::json>>())
    numbers[name] = read(value);
  return numbers;
}

Account ReadAccount() {
  const std::optional<std::string> content = ReadKeptFile(AccountFile());
  if (!content) return {};
  // A missing key or a value of the wrong type throws, so the file is taken whole or not at all:
  // it is set aside, and the player starts from an empty account. Only a date that cannot be
  // parsed is let through, as a default DateTime.
  try {
    const auto json = engine::ParseJson(*content);
    return {json.at("userId"),
            json.at("isRemembered"),
            engine::WholeNumberAt<int>(json.at("sessions"), 0),
            DateTime::Parse(json.at("lastSession").get<std::string>()).value_or(DateTime()),
            ReadNumbers<float>(json.at("achievements"),
                               [](const auto& value) { return engine::NumberAt(value, 0, kComplete); }),
            ReadNumbers<int64_t>(json.at("scores"),
                                 [](const auto& value) { return engine::WholeNumberAt<int64_t>(value); })};
  } catch (const nlohmann::json::exception&) {
    SetAsideUnreadable(AccountFile());
    return {};
  }
}

std::string ToJson(const Account& account) {
  const nlohmann::json json{{"userId", account.userId},
                            {"isRemembered", account.isRemembered},
                            {"sessions", account.sessions},
                            {"lastSession", account.lastSession.Format()},
                            {"achievements", account.achievements},
                            {"scores", account.scores}};
  // Names come from callers, and a byte in them that is not UTF-8 would make the default dump
  // throw.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnswerLater(GameServices::Answer answer, bool isSuccess) {
  if (answer) engine::Application::Post(std::bind(std::move(answer), isSuccess));
}

bool IsOnline() { return Services::Get<Device>().IsOnline(); }

}  // namespace

void LocalGameServices::Activate(Configuration) {
  // Only the first call reads the file; a later one would replace the account that is in use.
  if (!std::exchange(isActive, true)) account = ReadAccount();
}

void LocalGameServices::SignIn(Answer answer) {
  if (!isActive || !IsOnline()) return AnswerLater(std::move(answer), false);
  // The player may take a while to answer, so the service is held by a Ref and looked up again; if
  // it is gone, nobody is answered.
  auto conclude = [self = Ref(this), answer](bool isAccepted) {
    if (!self) return;
    // Two requests can be under way at once. Both are answered, but only the first to conclude
    // counts as a session.
    if (isAccepted && !self->isSignedIn) self->BeginSession();
    if (answer) answer(isAccepted);
  };
  account.isRemembered ? AnswerLater(conclude, true) : ChoiceFace::Ask(kSignInFace, conclude);
}

void LocalGameServices::BeginSession() {
  isSignedIn = true;
  // This has to come before lastSession is overwritten below. A last session 3 days and 5 hours
  // ago gives 3, a clock that was set back gives 0, and so does a first session, which has no
  // earlier date to count from.
  daysAway = account.sessions > 0 ? std::max(0, (Clock::UtcNow() - account.lastSession).WholeDays()) : 0;
  // Made once and then kept: signing out clears only isRemembered, so the same player returns with
  // the same id and scores.
  if (account.userId.empty()) account.userId = Services::Get<Device>().NewGuid();
  account.isRemembered = true;
  account.lastSession = Clock::UtcNow();
  ++account.sessions;
  Store(account);
}

void LocalGameServices::SignOut() {
  isSignedIn = false;
  if (std::exchange(account.isRemembered, false)) Store(account);
}

void LocalGameServices::ReportProgress(const std::string& achievement, float progress, Answer answer) {
  Account changed = account;
  float& best = changed.achievements[achievement];
  // A new entry starts at 0, and progress only rises: after 40, a report of 130 is stored as 100,
  // and a later 70 leaves it there.
  best = std::max(best, std::min(progress, kComplete));
  // While reports are not possible the copy is dropped, and neither the file nor the account
  // changes.
  AnswerLater(std::move(answer), CanReport() && Store(std::move(changed)));
}

void LocalGameServices::ReportScore(const std::string& leaderboard, int64_t score, Answer answer) {
  Account changed = account;
  int64_t& best = changed.scores[leaderboard];
  best = std::max(best, score);
  AnswerLater(std::move(answer), CanReport() && Store(std::move(changed)));
}

void LocalGameServices::RequestPlayerStats(StatsAnswer answer) {
  // The fields not named here keep their -1. The days are those before the current session, while
  // the number of sessions includes it.
  const PlayerStats stats{
      .isValid = CanReport(), .daysSinceLastPlayed = daysAway, .numberOfSessions = account.sessions};
  const int status = stats.isValid ? kStatusOk : kStatusUnreachable;
  if (answer) engine::Application::Post(std::bind(std::move(answer), status, stats));
}

void LocalGameServices::ShowAchievements() {
  if (isSignedIn) Face::Open<Face>(kAchievementsFace);
}

void LocalGameServices::ShowLeaderboard() {
  if (isSignedIn) Face::Open<Face>(kLeaderboardFace);
}

bool LocalGameServices::IsUnlocked(const std::string& achievement) const {
  // Looked up with find, since operator[] would add an entry for each achievement asked about.
  const auto entry = account.achievements.find(achievement);
  return entry != account.achievements.end() && entry->second >= kComplete;
}

bool LocalGameServices::CanReport() const { return isSignedIn && IsOnline(); }

bool LocalGameServices::Store(Account changed) {
  // The file comes first: if it cannot be written, the account in memory keeps its old values, and
  // a failed report can be made again.
  if (!StoreDataFile(AccountFile(), ToJson(changed), engine::files::Access::OWNER_ONLY)) {
    Log::Warning("Cannot write to {}", AccountFile().string());
    return false;
  }
  account = std::move(changed);
  return true;
}
