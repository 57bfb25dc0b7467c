#pragma once

#include "core/util/singleton_component.h"

struct LevelSetInfo {
  std::string name;
  // The set's weight among the others.
  int portion = 0;
};

// Chooses the data set of this device: the master set, or during a test one of several by their portions.
class LevelSetRoot final : public SingletonComponent<LevelSetRoot> {
 public:
  const ClassTable& Class() const override;

  int DataSetTotal() const;
  void SetDataset() const;
  // Reloads with the set that follows the current one.
  void Toggle(Action onComplete = {}) const;

  bool IsABTesting = false;
  std::vector<LevelSetInfo> LevelSets;
};
