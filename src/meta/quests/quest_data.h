#pragma once

#include <string>
#include <string_view>

// States only move forward. The numbers are stored.
enum class QuestProgress { IN_PROGRESS, REACHED, CLAIMED };

// One record of the quest table.
struct QuestData {
  std::string category;
  std::string descriptionen;
  // The value of the category's counter at which the quest is reached.
  int number = 0;
  // In coins.
  int reward = 0;
  // The achievement that goes with the quest, if any.
  std::string googlegameskey;

  std::string StateKey() const;
  QuestProgress State() const;
};

// The categories' keys, as the table and the preferences spell them.
namespace quest_category {

inline constexpr std::string_view kVisitDay = "visitday";
inline constexpr std::string_view kClearLevel = "clearlevel";
inline constexpr std::string_view kGainStar = "gainstar";
inline constexpr std::string_view kCombo = "combo";
inline constexpr std::string_view kComboBonus = "combobonus";
inline constexpr std::string_view kMissCard = "misscardcount";
inline constexpr std::string_view kPlayCount = "playcount";
inline constexpr std::string_view kSeaweed = "removedevicecount (seaweed)";
inline constexpr std::string_view kFishAndCrab = "removedevicecount (fish&crab)";
inline constexpr std::string_view kRandom = "removedevicecount (random)";
inline constexpr std::string_view kMove = "removedevicecount (move)";
inline constexpr std::string_view kMoss2 = "removedevicecount (moss2)";
inline constexpr std::string_view kMoss3 = "removedevicecount (moss3)";
inline constexpr std::string_view kCurtain = "removedevicecount (curtain)";

// The category's counter; never negative.
int Count(std::string_view category);
void SetCount(std::string_view category, int count);

// How many levels must be cleared before the quest list shows the category: a kind of special card stays a
// secret until the player is about to meet it.
int LevelsToUnlock(std::string_view category);

// The one word that names the category's icon and heading, such as "fishcrab"; empty for an unknown one.
std::string_view ShortName(std::string_view category);

}  // namespace quest_category
