#pragma once

#include "social/analytics/event_value.h"

// The analytics front: every event of the game goes through logEvent. It also times the level being played.
//
//   PERANHelper::logEvent("COIN_ZERO", {position, levelNumber});
class PERANHelper final : public Component {
 public:
  const ClassTable& Class() const override;

  static void logEvent(std::string_view eventName, const EventValues& ps = {});

  static void startStageEvent(const std::string& stage);
  static void endStageEvent(bool isCleared, int starCount, float narrowness);
  // Empty while no stage is open.
  static std::string StageName();

  static void logItemUse(std::string_view item, int count, int total, std::string_view where,
                         float unitPrice);
  static void logItemBuy(std::string_view item, int count, int total, std::string_view where,
                         float unitPrice);
  static void logItemEarn(std::string_view item, int count, int total, std::string_view where,
                          float unitPrice);

  // The tag of the data set, which is appended to version texts.
  static void SetPrefix(std::string prefix);
  static void SetAdRevision(std::string revision);
  static std::string Version();
  static void SetVersion(std::string version);

  // The in-house log, a channel of its own that events do not use. With `writeQueue`, an entry that cannot
  // be sent for want of a network is kept for SendLogQueue.
  static Routine SendLog(std::string url, std::string param, bool writeQueue);
  static Routine SendLogQueue();
  static std::optional<std::string> PopLogQueue();
  static void DeleteLogQueue(const std::string& log);
  static std::string EncodeWithKey(std::string_view text, std::string_view key);

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
};
