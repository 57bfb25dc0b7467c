#pragma once

#include "engine/prelude.h"

// The rules that many screens share about the level being played and about free rewards.
class CommonFunc {
 public:
  static int GetLevelCost();
  // The number of the level being played, counted from 1 through all packages.
  static int GetLevelIndex();

  // The time until `endTime` as hours, minutes and seconds: "26:03:04". A text that is no date counts as now.
  static std::string GetLeftTime(std::string_view endTime);
  static std::string GetLeftTime(DateTime endTime);
  // An address in lines broken after its slashes, since a label wraps only at blanks.
  static std::string AddressLines(std::string_view address);

  // Whether a rewarded video may be offered. With a place, not on a day when that place was used.
  static bool CheckReward(std::string_view place = {});
  static void SetUseCoin(std::string_view place);
};
