#pragma once

#include "engine/prelude.h"

// The build's settings and the times of this installation, for the life of the app. It also applies the
// policy for pause, resume and quit, and samples the frame rate.
class PlatformContext final : public Component {
 public:
  enum class StoreType {
    AppleStore,
    GoogleStore,
    Tstore,
    OllehStore,
    AmazonStore,
    BlackBerryStore,
    MacAppStore,
    MetroStore,
    WP8Store,
    FacebookStore,
  };

  // Both hold a reading of the UTC clock; read them with Prefs::GetDate.
  static constexpr const char* kLastPlayedKey = "lastPlayed";
  static constexpr const char* kInstalledKey = "installed";

  const ClassTable& Class() const override;

  // Writes "lastPlayed" without flushing it. A first run writes it with its own marks too, so that a kill,
  // which leaves no pause or quit behind, cannot make the next start a first run again.
  static void StoreLastPlayed();

  std::string pubID;
  std::string appID;
  std::string appDisplayName;
  Vec3 prePosition{0};
  std::string revision;
  std::string sharedRevision;
  StoreType storeType = StoreType::GoogleStore;
  std::string storeKey;

  bool isFirstRun = false;
  // The native screen that is about to pause the app.
  std::optional<std::string> recoverPoint;
  // When an earlier run was last left, in UTC. It does not change during a run.
  DateTime lastPlayed;
  DateTime installed;

 private:
  void Awake() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  void ReadStoredTimes();
  void LogBanner() const;
  void OnPlayerReturned();
  Routine CoEchoInput();
  Routine CoSampleFrameRate();
};

std::string ToText(PlatformContext::StoreType type);
