#pragma once

#include "social/analytics/event_value.h"

// The analytics sink. It hands events to the mobile backend, unless the player's consent is wanting or the
// backend is not ready; such events are dropped, never queued. As a component it identifies the user at
// start and reports each play session.
class FirebaseAnalyticsHelper final : public Component {
 public:
  const ClassTable& Class() const override;

  static void logEvent(std::string_view eventName, const EventValues& ps = {});
  // Keeps the event until the app quits.
  static void logApplicationQuitEvent(std::string eventName, EventValues ps = {});
  // Waits up to ten seconds for the backend, and sends the name as it is.
  static Routine CoLogEventToFirebase(std::string eventName, EventValues ps);

  // A stage timer of the sink's own, apart from the front's.
  static void startStageEvent(const std::string& stage);
  static void endStageEvent(bool isCleared, int starCount);
  static std::string StageName();

  static void logItemUse(std::string_view item, int count, int total, std::string_view where,
                         float unitPrice);
  static void logItemBuy(std::string_view item, int count, int total, std::string_view where,
                         float unitPrice);
  static void logItemEarn(std::string_view item, int count, int total, std::string_view where,
                          float unitPrice);

  // The tag of the data set, which is appended to the user's version properties.
  static void SetPrefix(std::string prefix);

 private:
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  Routine CoInitProperty();
};
