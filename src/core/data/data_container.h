#pragma once

#include <filesystem>

#include "core/data/save_records.h"
#include "engine/prelude.h"

// Holds the level database, which is loaded at start and then shared read-only:
//
//   const Data::Pack& pack = DataContainer::Data().packs[index];
//   Data::SaveData::Record& save = DataContainer::Data().gameData.record();
class DataContainer {
 public:
  // The name of the root record, which also names the resources.
  static constexpr const char* kRootName = "Data.Root";

  // Loads the tree when there is none. While that fails, the answer is a tree without packages.
  static const ::Data::Root& Data();
  // The level at those indices, each clamped to what exists; null only in a tree without levels.
  static const ::Data::Level* NearestLevel(int packIndex, int levelIndex);

  // The name of the current data set, which also marks the analytics events.
  static std::string GetPostfix();
  static void SetPostfix(std::string name);

  // Replaces the tree, which ends every reference into it. Null when the resource cannot be read.
  static ::Data::Root* Reload();
  // Reads the current data set without keeping it.
  static std::optional<::Data::Root> LoadBinary();

  // For authoring, in the project data folder (data_container_authoring.cpp).
  static std::optional<::Data::Root> Load();
  static void Save(const ::Data::Root& root);
  static void SaveBinary(const ::Data::Root& root);
  static void LoadBinaryFromFile(const std::filesystem::path& path);

 private:
  static std::string ResourceStem();
  static void Forget();
};

class Root : public DataContainer {};
