#pragma once

#include "engine/prelude.h"
#include "monetisation/ads/ad_type.h"

namespace Tarnwick::Promotion {

// One ad unit of the configuration.
struct Order {
  // The type is the name or the number of an AdType; anything else counts as NONE.
  Order(std::string network, std::string_view type, std::optional<std::vector<std::string>> pids,
        std::string key);

  bool IsUsed() const { return !primaryKey.empty() && text::ToLower(primaryKey) != "none"; }

  std::string adNetwork;
  AdType adType = AdType::NONE;
  std::string primaryKey;
  std::optional<std::vector<std::string>> placementID;
  std::optional<std::string> label;
};

// A moment at which an interstitial may show: entering or leaving a screen, or "resume".
struct InterstitialZone {
  enum class WHEN { NONE, IN, OUT };

  bool IsStatusMatch(std::string_view condition, WHEN when) const {
    return Name == condition && When == when;
  }
  std::string ToString() const;

  std::string Name;
  WHEN When = WHEN::NONE;
  // Seconds that must have passed since the last full-screen ad closed.
  int Interval = 0;
};

std::string ToText(InterstitialZone::WHEN when);

// The two tables that steer advertising. The units ship with the game; the zones can be replaced from the
// remote configuration, with effect from the next start.
class Configuration {
 public:
  static constexpr int ADMANAGER_VERSION = 3;

  static std::optional<Configuration> GetConfig();
  static std::optional<std::string> ResourceJson();
  static Configuration LoadFromJson(const std::string& json);

  void UpdateZoneList();
  static bool GetVersionChanged();
  void UpdateZoneListByPrefs();
  void UpdateZoneListByResource();

  const InterstitialZone* GetZoneByCondition(std::string_view zone, bool isEnter) const;
  bool IsMatchCondition(std::string_view zone, bool isEnter) const;
  // Nothing, rather than an empty list, when no order qualifies.
  std::optional<std::vector<Order>> GetOrdersByFilter(
      AdType typeFilter, std::optional<std::string_view> networkFilter = std::nullopt) const;
  std::string Validate() const;

  std::vector<Order> order;
  std::optional<std::vector<InterstitialZone>> zoneList;
};

}  // namespace Tarnwick::Promotion
