#pragma once

#include "core/data/save_records.h"
#include "engine/prelude.h"

class IContextHolder {
 public:
  virtual ~IContextHolder() = default;
  // Reads the record afresh. False when nothing was stored under the key.
  virtual bool LoadContext() = 0;
  // Reads the record unless it was read already.
  virtual void ReadOnce() = 0;
  // Does nothing for a record that was never read.
  virtual void SaveContext() = 0;
};

// Holds the save record of one entry of the level database, stored as compact JSON under the entry's key.
template <class T>
class ContextHolder final : public IContextHolder {
 public:
  explicit ContextHolder(std::string key) : key(std::move(key)) {}

  const std::string& GetKey() const { return key; }
  T& record();
  bool LoadContext() override;
  void ReadOnce() override { record(); }
  void SaveContext() override;

 private:
  std::string key;
  std::optional<T> _cntx;
};

// The holders of the database that was read last. Entries are plain values, so their holders live here.
class ContextPool {
 public:
  // Forgets every holder, so that the records are read from the store again.
  static void Reset();
  // Makes the holders of all entries of the tree.
  static void Add(const Data::Root& root);
  static void LoadAllContext();
  // Reads every record that was not read yet, as a start does before it keeps its save as the last good
  // one, so that a damaged record is found before that copy is made.
  static void ReadEveryRecord();
  static void SaveAllContext();
};

using ContextPoolAdapter = ContextPool;
