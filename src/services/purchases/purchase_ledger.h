#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The test store's books: a file with one line for each transaction, which outlives the game being killed.
class PurchaseLedger {
 public:
  enum class State { AWAITING_APPROVAL, CHARGED, CONFIRMED };

  struct Entry {
    State state;
    std::string transactionId;
    std::string productId;
  };

  // Lines that cannot be read are left out, and the whole file is copied aside for them.
  explicit PurchaseLedger(std::filesystem::path path);

  const std::vector<Entry>& Entries() const { return entries; }

  // A change counts only once it is on disk; these give nothing and false when it could not be written.
  std::optional<Entry> Add(const std::string& productId, State state);
  bool SetState(const std::string& transactionId, State state);

 private:
  bool Store(std::vector<Entry> changed);

  std::filesystem::path file;
  std::vector<Entry> entries;
};
