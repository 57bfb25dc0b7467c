/*
 * Connects the scene's social component with the game services. Awake enters the component in the
 * shared context and activates the service, which signs in by itself if the last attempt
 * succeeded. That choice lives in the preferences and is rewritten by sign-in answers and by
 * signing out. The rest of the code looks up achievements and leaderboards, either in the
 * configured records or in lists made from them on first use.
 */
#include "social/gameservices/social_platform_context.h"

#include "core/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/gameservices/game_services.h"
#include "services/services.h"
#include "social/analytics/peran_helper.h"

namespace {

using Tarnwick::Platform;

constexpr const char* kAutoAuthKey = "AutoSocialAuth";
constexpr const char* kRecoverPoint = "social";

GameServices& Service() { return Services::Get<GameServices>(); }

// Gives the first record whose field equals the value, or null. The pointer leads into the vector
// passed in, so it holds as long as that vector is unchanged.
template <class Record, class Field>
const Record* Find(const std::vector<Record>& records, std::string_view value, Field field) {
  const auto record = std::ranges::find(records, value, field);
  return record == records.end() ? nullptr : &*record;
}

void OnPlayerStats(int status, const GameServices::PlayerStats& stats) {
  // A status of zero or below passes; the figures must also be marked as valid.
  if (status > 0 || !stats.isValid) return Log::Info("SocialPlatformContext.SendPlayerStatData : Fail");
  using text::ToText;
  const std::string figures =
      text::Fill("{0}|{1}|{2}|{3}|{4}|{5}|{6}", ToText(stats.averageSessionLength),
                 ToText(stats.churnProbability), stats.daysSinceLastPlayed, stats.numberOfPurchases,
                 stats.numberOfSessions, ToText(stats.sessionPercentile), ToText(stats.spendPercentile));
  PERANHelper::logEvent("PLAYER_STAT", {Service().LocalUserId(), figures});
  Log::Info("SocialPlatformContext.SendPlayerStatData : {}", figures);
}

}  // namespace

// The names must stand in the order of the enumerators, as the value is the index. A value past
// the last name makes at() throw.
std::string ToText(SocialPlatformContext::PlatformID platform) {
  constexpr std::array kNames{"LOCAL_PREFERENCES", "OTHER_1", "OTHER_2", "OTHER_3", "GAME_SERVICES"};
  return kNames.at(static_cast<size_t>(platform));
}

const ClassTable& SocialPlatformContext::Class() const {
  static const ClassTable table =
      Describe<SocialPlatformContext>("SocialPlatformContext", Component::Class())
          .Message("OnAppVersionChanged", &SocialPlatformContext::OnAppVersionChanged)
          .Property("Authenticated", &SocialPlatformContext::Authenticated);
  return table;
}

bool SocialPlatformContext::AutoSocialAuth() { return Prefs::GetInt(kAutoAuthKey) == 1; }

void SocialPlatformContext::SetAutoSocialAuth(bool value) { Prefs::SetInt(kAutoAuthKey, value ? 1 : 0); }

void SocialPlatformContext::Awake() {
  Debugger::Log("SocialPlatformContext.Awake");
  // Entered before Activate, so code that runs during activation can already find this component.
  Tarnwick::Context::SocialPlatformBase() = this;
  Activate();
}

void SocialPlatformContext::Activate() {
  if (Debugger::Assert(platform == PlatformID::GAME_SERVICES,
                       "SocialPlatformContext.Activate call for " + ToText(platform))) {
    Service().Activate({.enableSavedGames = GpgsEnableSavedGames});
  }
  Debugger::Assert(Service().IsActive(), "SocialPlatformContext.Activate : Social.Active is null");
  // After a failed or abandoned sign-in, or a sign-out, the flag is off and the service is left
  // alone until the player signs in by hand.
  if (!AutoSocialAuth()) return;
  Service().SignIn([](bool isSuccess) {
    Debugger::Log("SocialPlatformContext.Authenticate on Activate : " + text::ToText(isSuccess));
    // A failed automatic attempt switches the flag off, so the next start does not try again.
    SetAutoSocialAuth(isSuccess);
  });
}

bool SocialPlatformContext::Authenticated() const { return Service().IsSignedIn(); }

// Unlike the automatic sign-in in Activate, this one sets a recover point first, as the two Show
// methods do.
void SocialPlatformContext::Authenticate(std::function<void(bool)> callback) {
  Platform::SetRecoverPoint(kRecoverPoint);
  Service().SignIn([self = Ref(this), callback = std::move(callback)](bool isSuccess) {
    Debugger::Log("SocialPlatformContext.Authenticate : " + text::ToText(isSuccess));
    // Saved before the callback, which may already read the new setting.
    SetAutoSocialAuth(isSuccess);
    Platform::SafeCallback(callback, isSuccess);
    if (!isSuccess) return;
    // The player may have signed out again by then.
    TaskManager::DoNextFrame([self] {
      if (self && self->Authenticated()) self->SendPlayerStatData();
    });
  });
}

void SocialPlatformContext::UnAuthenticate() {
  // Without this the next activation would sign the player straight back in.
  SetAutoSocialAuth(false);
  Service().SignOut();
}

void SocialPlatformContext::ShowAchievementsUI() {
  Platform::SetRecoverPoint(kRecoverPoint);
  Service().ShowAchievements();
}

void SocialPlatformContext::ShowLeaderboardUI() {
  Platform::SetRecoverPoint(kRecoverPoint);
  Service().ShowLeaderboard();
}

void SocialPlatformContext::SendPlayerStatData() {
  Debugger::Assert(Authenticated(),
                   "SocialPlatformContext.SendPlayerStatData : GooglePlayService Not Authenticated");
  Service().RequestPlayerStats(OnPlayerStats);
}

// Achievements are searched first, so an id used by both kinds gives the achievement's key. An
// unknown id gives an empty string.
std::string SocialPlatformContext::ToGooglePlayGamesKey(std::string_view id) const {
  if (const auto* achievement = Find(achievements, id, &AchievementDescription::id))
    return achievement->googleKey;
  const auto* board = Find(leaderboards, id, &Leaderboard::id);
  return board ? board->googleKey : "";
}

// The reverse of ToGooglePlayGamesKey, with the same order of search and the same empty result.
std::string SocialPlatformContext::ToGooglePlayGamesID(std::string_view key) const {
  if (const auto* achievement = Find(achievements, key, &SeAchievementDescription::googleKey)) {
    return achievement->id;
  }
  const auto* board = Find(leaderboards, key, &SeLeaderboard::googleKey);
  return board ? board->id : "";
}

// The list is made at the first call and then kept, so later changes to the configured
// achievements do not show in it. Callers get a reference to the kept list, which must not outlive
// this component.
auto SocialPlatformContext::GetAchievementDescription() -> const std::vector<AchievementDescription>& {
  if (!_achievements) _achievements.emplace(achievements.begin(), achievements.end());
  return *_achievements;
}

auto SocialPlatformContext::GetAchievementDescription(std::string_view id) -> const AchievementDescription* {
  return Find(GetAchievementDescription(), id, &AchievementDescription::id);
}

// Kept from the first call on, like the achievements; the pointers and indexes of the methods
// below refer to this list.
auto SocialPlatformContext::GetLeaderboards() -> const std::vector<Leaderboard>& {
  if (!_leaderboards) _leaderboards.emplace(leaderboards.begin(), leaderboards.end());
  return *_leaderboards;
}

auto SocialPlatformContext::GetBoardByID(std::string_view lbid) -> const Leaderboard* {
  return Find(GetLeaderboards(), lbid, &Leaderboard::id);
}

// The distance from the start of the list is the index, so the third board gives 2. An unknown id
// gives 0, the same as the first board; GetBoardByID tells the two apart.
int SocialPlatformContext::GetBoardIndexByID(std::string_view lbid) {
  const Leaderboard* board = GetBoardByID(lbid);
  return board ? static_cast<int>(board - GetLeaderboards().data()) : 0;
}

// With three boards, 0 to 2 are valid, while -1 and 3 give null.
auto SocialPlatformContext::GetBoardByIndex(int index) -> const Leaderboard* {
  return index >= 0 && index < std::ssize(GetLeaderboards()) ? &GetLeaderboards()[index] : nullptr;
}
