#pragma once

#include "engine/prelude.h"

enum class LocaleType { EN, SE, DK, NO, DE, MAX_LOCALE };

// Texts from comma-separated tables, which have a row of keys and then a row for each locale. The screens use
// LocalizationManager instead.
class Locale {
 public:
  // Follows the system's language.
  static LocaleType current();
  static std::string name();
  // The key itself when its text is missing or empty.
  static std::string GetString(std::string_view key);
  static void ReloadLocale() {}
  // Adds the current locale's texts; a key that is already known keeps its text.
  static bool LoadStringTable(std::string_view resource);
};

// One text in every locale.
struct LocaleString {
  // In the current locale.
  std::string ToString() const;
  operator std::string() const { return ToString(); }
  void Set(std::string_view localeName, std::string value);
  void SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }

  std::string EN, SE, DK, NO, DE;
};
