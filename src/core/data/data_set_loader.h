#pragma once

#include "core/data/records.h"
#include "engine/prelude.h"

// Loads the level database: the data set of this device, merged over the master set.
class DataSetLoader {
 public:
  static constexpr const char* MASTER_NAME = "MASTER";
  // The preference that keeps a chosen set's name.
  static constexpr const char* DATA_SET_KEY = "DataSet";

  // Gets the set's tree and the master's, which it changes.
  static inline Event<const Data::Root&, Data::Root&> OnMergeLevels;

  // Both tell whether the master set could be read.
  static bool Load();
  static bool LoadInternal(std::string setName);
  // Loads the next set of LevelSetRoot.
  static void Toggle(Action onComplete = {});
};
