/*
 * Reads two data sets in turn by switching DataContainer's shared postfix, and hands both trees to
 * OnMergeLevels, whose listeners change the master's in place.
 */
#include "core/data/data_set_loader.h"

#include "core/data/context_holder.h"
#include "core/data/data_container.h"
#include "core/data/level_set_root.h"
#include "platform/diagnostics/debugger.h"

bool DataSetLoader::Load() {
  Debugger::Assert(OnMergeLevels.HasListeners(), "you must set OnMergeLevels");
  LevelSetRoot::Instance().SetDataset();
  return LoadInternal(DataContainer::GetPostfix());
}

bool DataSetLoader::LoadInternal(std::string setName) {
  DataContainer::SetPostfix(setName);
  const std::optional<Data::Root> set = DataContainer::LoadBinary();
  DataContainer::SetPostfix(MASTER_NAME);
  Data::Root* master = DataContainer::Reload();
  // Without the device's set, the master stays unmerged and the result is still true.
  if (set && master) {
    OnMergeLevels.Raise(*set, *master);
    ContextPool::Add(*master);
  }
  // Puts back the name that the master's load replaced, as Toggle and Load start from it.
  DataContainer::SetPostfix(std::move(setName));
  return master != nullptr;
}

void DataSetLoader::Toggle(Action onComplete) {
  LevelSetRoot::Instance().Toggle();
  LoadInternal(DataContainer::GetPostfix());
  CallOnce(onComplete);
}
