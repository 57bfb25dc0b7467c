#pragma once

#include "engine/prelude.h"

namespace Tarnwick {

// The profile of the device and the player: the user level, whose switches the control centre sets, the
// identity of the installation, and the session clocks that analytics report.
class Profile {
 public:
  static constexpr int32_t SUPERUSER = 1 << 30;
  static constexpr int32_t LOG_LOCAL = 1 << 29;
  static constexpr int32_t LOG_REMOTE = 1 << 28;
  static constexpr int32_t ENABLE_CHEAT = 1 << 27;
  static constexpr int32_t AD_TEST = 1 << 26;
  static constexpr int32_t DUMMY_AD = 1 << 24;
  static constexpr int32_t ECHO_INPUT = 1 << 23;
  static constexpr int32_t BIG_MOUTH = 1 << 22;
  static constexpr int32_t IAP_WHALE = 1 << 14;
  // A count of quarters, and its usual values.
  static constexpr int32_t AD_FREQ = 0xF00;
  static constexpr int32_t F_QUARTER = 1, F_HALF = 2, F_ONE = 4, F_TWO = 8, F_THREE = 12;
  static constexpr int32_t DEFAULT_USER_LV = F_ONE << 8;

  // The app version of the last start; Init overwrites it with the running one.
  static constexpr const char* kCurrentVersionKey = "CurrentVersion";
  // The template, and the object made from it, that carries the automation server.
  static constexpr const char* kAutomationServer = "AutomationServer";

  // At start: makes the installation's identity at the first one, checks the version, starts the clocks.
  static void Init();

  static int32_t UserLv();
  static void SetUserLv(int32_t lv);
  static bool IsSuperUser() { return UserLv() & SUPERUSER; }
  static bool IsLogLocal() { return UserLv() & LOG_LOCAL; }
  static bool IsLogRemote() { return UserLv() & LOG_REMOTE; }
  static bool IsEnableCheat() { return UserLv() & ENABLE_CHEAT; }
  static bool IsAdTest() { return UserLv() & AD_TEST; }
  static bool IsDummyAD() { return UserLv() & DUMMY_AD; }
  static bool IsEchoInput() { return UserLv() & ECHO_INPUT; }
  static bool IsBigMouth() { return UserLv() & BIG_MOUTH; }
  static bool IsIapWhale() { return UserLv() & IAP_WHALE; }
  static float AdFrequency() { return GetFloat4Bit((UserLv() & AD_FREQ) >> 8); }
  static float GetFloat4Bit(int iv) { return static_cast<float>(iv) * 0.25f; }
  static std::string ToString();

  static std::string UUID();
  static std::string ADID();

  static std::string InstallVersion();
  static void SetInstallVersion(std::string version);
  static void CheckCurrentVersion();
  static bool IsVersionChanged();
  static std::string OldVersion();
  static std::string CurrentVersion();

  // In local time.
  static DateTime InstallTime();
  static void SetInstallTime(DateTime localTime);
  // In UTC, escaped for an address.
  static std::string InstallTimeStr();
  static int16_t DaysAfterInstall();

  static std::string LastStageName();
  static void SetLastStageName(std::string_view name);

  // Times are seconds of game time. The daily figures roll over at midnight UTC, when they are next read.
  static void UpdateSessionStartTime();
  static void UpdateExtraDailySessionTime();
  static float ElapseTime();
  static float DailySessionTime();
  static int DailySessionCount();
  static void SetDailySessionCount(int count);
  static float AccumSessionTime();
  static void SetAccumSessionTime(float seconds);
  static int AccumSessionCount();
  static void SetAccumSessionCount(int count);

  static bool IsServerReportDate();
  static std::string IntegrityCheckKey();
  static void SetIntegrityCheckKey(std::string_view key);

  // In megabytes.
  static float UsedMemory();
  // The mean of the last samples; 0 before the first.
  static float FPS();
  static void UpdateFPSHistory(float fps);
};

}  // namespace Tarnwick
