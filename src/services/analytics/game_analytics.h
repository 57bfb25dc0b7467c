#pragma once

#include <string_view>

// The game-analytics service, which follows sessions, ads and revenue.
class GameAnalytics {
 public:
  enum class AdAction { SHOW, FAILED_SHOW, CLICKED, REWARD_RECEIVED };
  enum class AdKind { BANNER, INTERSTITIAL, REWARDED_VIDEO };

  virtual ~GameAnalytics() = default;

  // Events are dropped until it is switched on.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // Starts a session.
  virtual void Initialize() = 0;
  virtual void NewAdEvent(AdAction action, AdKind kind, std::string_view network,
                          std::string_view placement) = 0;
  virtual void NewBusinessEvent(std::string_view currency, int cents, std::string_view itemType,
                                std::string_view itemId, std::string_view cartType) = 0;
};
