/*
 * Names a level for analytics and reports the start and end of its attempt, with one flag pairing
 * the two.
 */
#include "play/scene/stage_log.h"

#include "engine/prelude.h"
#include "play/scene/campaign.h"
#include "social/analytics/peran_helper.h"

std::string StageLog::StageName(const Data::Level& level) {
  const Data::Pack* pack = PackOf(level);
  const std::string packName = pack ? text::Replace(text::Replace(pack->name, " ", ""), ".", "") : "";
  // A level outside its pack's list still gets a name, with "unknown" as its author.
  const bool isListed = pack && level.levelIndex >= 0 && level.levelIndex < std::ssize(pack->levels);
  const std::string author = isListed ? pack->levels[level.levelIndex].author.String() : "";
  return fmt::format("000_NORMAL/{:03}_{}/{}@{}", level.packIndex, packName, level.levelIndex + 1,
                     author.empty() ? "unknown" : author);
}

void StageLog::StartStageEvent(const Data::Level& level) {
  // The exchange sets the flag and returns its old value, so a repeated start reports nothing.
  if (!std::exchange(isOpen, true)) PERANHelper::startStageEvent(StageName(level));
}

void StageLog::EndStageEvent(bool state, int starCount) {
  if (std::exchange(isOpen, false)) PERANHelper::endStageEvent(state, starCount, 0);
}
