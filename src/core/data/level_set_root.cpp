/*
 * Chooses the level set that DataContainer works with, by naming it as the postfix. SetDataset
 * picks by portion during a test and takes the master set otherwise; Toggle steps to the next set
 * and reloads.
 */
#include "core/data/level_set_root.h"

#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "platform/tools/tn_tool.h"

const ClassTable& LevelSetRoot::Class() const {
  static const ClassTable table = Describe<LevelSetRoot>("LevelSetRoot", Component::Class())
                                      .Property("IsABTesting", &LevelSetRoot::IsABTesting)
                                      .Property("DataSetTotal", &LevelSetRoot::DataSetTotal);
  return table;
}

int LevelSetRoot::DataSetTotal() const {
  int total = 0;
  for (const LevelSetInfo& set : LevelSets) total += set.portion;
  return total;
}

void LevelSetRoot::SetDataset() const {
  if (!IsABTesting) return DataContainer::SetPostfix(DataSetLoader::MASTER_NAME);
  if (DataSetTotal() <= 0) return;
  const int index = TNCommon::TNTool::GetUniqueIndex(DataSetTotal());
  int runningSum = 0;
  for (const LevelSetInfo& set : LevelSets) {
    runningSum += set.portion;
    // With portions 30 and 70, index 29 falls in the first set and index 30 in the second. A
    // portion of 0 adds nothing to the sum, so that set is never picked.
    if (runningSum > index) return DataContainer::SetPostfix(set.name);
  }
}

void LevelSetRoot::Toggle(Action onComplete) const {
  const auto current = std::ranges::find(LevelSets, DataContainer::GetPostfix(), &LevelSetInfo::name);
  if (current != LevelSets.end()) {
    // After the last set comes the first again. A postfix that is not in the list changes nothing,
    // yet onComplete is still called.
    DataContainer::SetPostfix((current + 1 == LevelSets.end() ? LevelSets.front() : current[1]).name);
    DataContainer::Reload();
  }
  CallOnce(onComplete);
}
