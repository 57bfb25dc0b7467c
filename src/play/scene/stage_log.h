#pragma once

#include "core/data/records.h"

// The analytics of one attempt at a level: one start event, and at most one end event.
class StageLog {
 public:
  // As in "000_NORMAL/002_DeepSea/5@unknown".
  static std::string StageName(const Data::Level& level);

  // Nothing happens while a stage is open.
  void StartStageEvent(const Data::Level& level);
  // Nothing happens unless a stage is open.
  void EndStageEvent(bool state, int starCount);

 private:
  bool isOpen = false;
};
