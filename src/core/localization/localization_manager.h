#pragma once

#include "core/util/singleton.h"
#include "engine/prelude.h"

// The texts of the game in the player's language, by key. The tables are built from assets/text.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  static constexpr const char* kMissingText = "No has item";

  // Reads a table such as "localization_en" over the texts that are there.
  void LoadData(std::string_view tableName);
  bool IsLoaded() const { return isLoaded; }
  std::string GetString(std::string_view key) const;

  // Raised at the end of every load.
  Event<> OnUpdateLanguage;

 private:
  std::map<std::string, std::string, std::less<>> localizedText;
  bool isLoaded = false;
};

// The text of a key, with the arguments in its places "{0}", "{1}"...
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  return text::Fill(LocalizationManager::Instance().GetString(key), args...);
}
