/*
 * Publishes itself as the platform context when it wakes, reads the times of this installation and
 * starts the frame rate sampler, plus the touch echo if the user level asks for it. After that the
 * app's events drive it. A pause stores the time of leaving, and a resume either welcomes the
 * player back or, if a recover point was set, just clears that point. The frame rate samples and
 * the session start go to Profile, which keeps them.
 */
#include "platform/core/platform_context.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/controlcentre/control_center.h"
#include "platform/core/context.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"

using Tarnwick::Context, Tarnwick::NativeInterface, Tarnwick::Profile;

namespace {

constexpr float kFrameRatePeriod = 2;
constexpr const char* kPauseMessage = "OnGamePause";

const char* NameOf(engine::TouchPhase phase) {
  // Indexed by the enum's value, so the names must stay in the order of the phases.
  constexpr const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  return kNames[static_cast<int>(phase)];
}

}  // namespace

std::string ToText(PlatformContext::StoreType type) {
  // The order must match StoreType; a new store needs its name at the same position, or the index
  // reads a wrong name or runs past the end.
  constexpr const char* kNames[] = {"AppleStore",  "GoogleStore",     "Tstore",      "OllehStore",
                                    "AmazonStore", "BlackBerryStore", "MacAppStore", "MetroStore",
                                    "WP8Store",    "FacebookStore"};
  return kNames[static_cast<int>(type)];
}

const ClassTable& PlatformContext::Class() const {
  static const ClassTable table = Describe<PlatformContext>("PlatformContext", Component::Class())
                                      .Property("appID", &PlatformContext::appID)
                                      .Property("appDisplayName", &PlatformContext::appDisplayName)
                                      .Property("storeType", &PlatformContext::storeType)
                                      .Property("isFirstRun", &PlatformContext::isFirstRun)
                                      .Property("recoverPoint", [](const PlatformContext& self) {
                                        return self.recoverPoint.value_or("");
                                      });
  return table;
}

void PlatformContext::StoreLastPlayed() { Prefs::SetString(kLastPlayedKey, Clock::UtcNow().Format()); }

void PlatformContext::Awake() {
  Context::TNPlatform() = this;
  // Must come before anything writes "lastPlayed", since a missing key is what marks a first run.
  ReadStoredTimes();
  // The first use of the profile sets the logging switch, which the banner depends on.
  const bool echoesInput = Profile::IsEchoInput();
  LogBanner();
  // The switch is read once here, so a level that arrives later neither starts nor stops the echo
  // during this run.
  if (echoesInput) {
    Debugger::Log("IsEchoInput");
    StartRoutine(CoEchoInput());
  }
  StartRoutine(CoSampleFrameRate());
}

void PlatformContext::ReadStoredTimes() {
  const DateTime now = Clock::UtcNow();
  isFirstRun = !Prefs::HasKey(kLastPlayedKey);
  lastPlayed = Prefs::GetDate(kLastPlayedKey).value_or(now);
  // Written only when no date can be read, so later starts keep the first one. The value is then
  // read back, which gives this run the same formatted reading that later runs will get.
  if (!Prefs::GetDate(kInstalledKey)) Prefs::SetString(kInstalledKey, now.Format());
  installed = Prefs::GetDate(kInstalledKey).value_or(now);
}

void PlatformContext::LogBanner() const {
  Log::Info("Initialize Debugger");
  Log::Info("Debugger.EnableLocalLog:{}", text::ToText(Debugger::EnableLocalLog()));
  const std::string rule(60, '=');
  // The advertising identifier is looked up and printed only while local logging is on.
  const std::string adid = Debugger::EnableLocalLog() ? "\n\tADID: " + Profile::ADID() : "";
  Log::Info("{}\n\t{} ({}) Version: {}[r{}/{}]{}\n\tScreen - Width: {}, Height: {}\n{}", rule, appID,
            NativeInterface::GetBundleIdentifier(), NativeInterface::GetBundleVersion(), revision,
            sharedRevision, adid, engine::Screen::Width(), engine::Screen::Height(), rule);
}

void PlatformContext::OnApplicationPause(bool isPaused) {
  Debugger::Log(fmt::format("PlatformContext.OnApplicationPause {} recoverPoint: {}", text::ToText(isPaused),
                            recoverPoint.value_or("")));
  if (isPaused) {
    StoreLastPlayed();
    // With a recover point set, the time is still stored but no pause message goes out. The resume
    // then skips the welcome as well, so the two messages stay paired.
    if (!recoverPoint) GetObject().BroadcastMessage(kPauseMessage, true);
    return;
  }
  // Cleared first, so that a point which is set while the player is welcomed back is kept.
  if (!std::exchange(recoverPoint, std::nullopt)) OnPlayerReturned();
  // Restarting the session clock on every resume, with or without a recover point, makes
  // ElapseTime count from the latest return.
  Profile::UpdateSessionStartTime();
}

void PlatformContext::OnPlayerReturned() {
  if (const auto& ads = Context::AdManager()) {
    if (!ads->VideoAdShown()) ads->ShowInterstitial("resume", true);
    // Cleared whether or not it was set, so one video ad spares the player one interstitial and
    // the next return can show one again.
    ads->SetVideoAdShown(false);
  }
  GetObject().BroadcastMessage(kPauseMessage, false);
  // Asks again on a return, since a long pause may have outdated the last answer.
  Tarnwick::ControlCenter::GetControlCenterInfo();
}

void PlatformContext::OnApplicationQuit() {
  Debugger::Log("PlatformContext.OnApplicationQuit recoverPoint: " + recoverPoint.value_or(""));
  StoreLastPlayed();
}

Routine PlatformContext::CoEchoInput() {
  while (true) {
    // Logs the first touch alone; further fingers are ignored. The wait below stands outside the
    // condition, because without it a frame with no touch would spin forever.
    if (!engine::Input::Touches().empty()) {
      const engine::Touch touch = engine::Input::Touches().front();
      Debugger::Log(fmt::format("EI] {} ({},{})", NameOf(touch.phase), touch.position.x, touch.position.y));
    }
    co_await NextFrame{};
  }
}

Routine PlatformContext::CoSampleFrameRate() {
  while (true) {
    const int64_t firstFrame = Clock::FrameCount();
    const double start = Clock::RealTime();
    co_await Seconds{kFrameRatePeriod};
    const auto frames = static_cast<double>(Clock::FrameCount() - firstFrame);
    // Divides by the time that really passed, as the wait can overrun its period: 126 frames in
    // 2.1 seconds give 60, where dividing by 2 would give 63.
    Profile::UpdateFPSHistory(static_cast<float>(std::round(frames / (Clock::RealTime() - start))));
  }
}
