/*
 * Keeps one switch and one event file, and the switch decides whether a call leaves a record.
 */
#pragma once

#include "services/analytics/game_analytics.h"
#include "services/event_file.h"

// Writes each event to game_analytics.jsonl.
class LocalGameAnalytics final : public GameAnalytics {
 public:
  static constexpr const char* kFileName = "game_analytics.jsonl";

  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void Initialize() override;
  void NewAdEvent(AdAction action, AdKind kind, std::string_view network,
                  std::string_view placement) override;
  void NewBusinessEvent(std::string_view currency, int cents, std::string_view itemType,
                        std::string_view itemId, std::string_view cartType) override;

 private:
  EventFile file{kFileName};
  // Off at first, so SetCollectionEnabled(true) has to come before Initialize for the session to
  // be recorded.
  bool isCollecting = false;
};
