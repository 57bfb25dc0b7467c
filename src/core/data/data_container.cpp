/*
 * Loads the encoded level database for the current data set, settles its indices and stock sizes,
 * and shares one tree for the run. Data loads on first use through Reload, which keeps what
 * LoadBinary returns; LoadBinary also replaces the save record holders, so that they match the
 * tree just read. A resource that is absent or damaged yields no tree, and Data then answers with
 * an empty one.
 */
#include "core/data/data_container.h"

#include "core/data/context_holder.h"
#include "core/data/format/data_builder.h"
#include "core/data/format/level_check.h"
#include "core/data/json_file_system.h"
#include "engine/storage/resources.h"
#include "social/analytics/firebase_analytics_helper.h"
#include "social/analytics/peran_helper.h"

namespace {

struct State {
  std::optional<Data::Root> instance;
  std::string postfix;
};
PerRun<State> state;

// The items must not be empty, as there is no nearest one then. Of ten items, index -5 gives the
// first and 99 the last.
template <class T>
const T& Nearest(const std::vector<T>& items, int index) {
  return items[std::clamp(index, 0, static_cast<int>(items.size()) - 1)];
}

// An entry's place is where it stands in the tree, and a stock is no larger than the board can deal. A sound
// database says the same; the screens, the logs and the board must not meet a damaged one's numbers.
void SettleEntries(Data::Root& root) {
  for (int packIndex = 0; packIndex < std::ssize(root.packs); ++packIndex) {
    Data::Pack& pack = root.packs[packIndex];
    pack.index = packIndex;
    for (int levelIndex = 0; levelIndex < std::ssize(pack.levels); ++levelIndex) {
      Data::Level& level = pack.levels[levelIndex];
      level.packIndex = packIndex;
      level.levelIndex = levelIndex;
      level.carddeckcount = std::clamp(level.carddeckcount, 0, Data::kLargestStock);
    }
  }
}

std::optional<Data::Root> ReadTree(const std::string& resource) {
  const std::optional<std::string> bytes = engine::Resources::Read(resource);
  if (!bytes) return std::nullopt;
  try {
    Data::Root root = DataBuilder::Deserialize<Data::Root>(*bytes);
    SettleEntries(root);
    return root;
  } catch (const Data::FormatError& failure) {
    Log::Error("{} is damaged: {}", resource, failure.what());
    return std::nullopt;
  }
}

}  // namespace

// A failed load is not remembered, so the next call tries again.
const Data::Root& DataContainer::Data() {
  static const ::Data::Root kNoLevels;
  return state->instance || Reload() ? *state->instance : kNoLevels;
}

const Data::Level* DataContainer::NearestLevel(int packIndex, int levelIndex) {
  const std::vector<::Data::Pack>& packs = Data().packs;
  if (packs.empty() || Nearest(packs, packIndex).levels.empty()) return nullptr;
  return &Nearest(Nearest(packs, packIndex).levels, levelIndex);
}

std::string DataContainer::GetPostfix() { return state->postfix; }

// Leaves a loaded tree as it is; the new name picks the resource at the next load.
void DataContainer::SetPostfix(std::string name) {
  Log::Info("DataContainer.SetPostfix : {}", name);
  *ResourceFileSystem::subPath = name;
  PERANHelper::SetPrefix("." + name);
  FirebaseAnalyticsHelper::SetPrefix("." + name);
  state->postfix = std::move(name);
}

std::string DataContainer::ResourceStem() {
  return state->postfix.empty() ? kRootName : kRootName + ("." + state->postfix);
}

Data::Root* DataContainer::Reload() {
  // The old tree goes even when the new one cannot be read.
  state->instance = LoadBinary();
  return state->instance ? &*state->instance : nullptr;
}

void DataContainer::Forget() { state->instance.reset(); }

std::optional<Data::Root> DataContainer::LoadBinary() {
  // Holders go first, and even a caller that drops the returned tree has replaced those of the
  // shared one.
  ContextPoolAdapter::Reset();
  const double start = Clock::RealTime();
  std::optional<::Data::Root> root = ReadTree(ResourceStem() + ".bin");
  if (root) ContextPool::Add(*root);
  Log::Info("{}.{} Binary Loading done - {}", kRootName, state->postfix, Clock::RealTime() - start);
  return root;
}
