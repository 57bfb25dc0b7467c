/*
 * Picks a locale from the system's language and serves texts from a table that fills itself on
 * first use. LoadedTable loads two resources through LoadStringTable, which itself writes into
 * LoadedTable; later loads add to the same table. The locale's number indexes both the row names
 * and the fields of LocaleString.
 */
#include "core/localization/locale.h"

#include "core/localization/csv_reader.h"
#include "engine/storage/resources.h"
#include "services/device/device.h"
#include "services/services.h"

namespace {

using StringTable = std::map<std::string, std::string, std::less<>>;

// Both in the order of LocaleType.
constexpr std::array<std::string_view, 5> kNames{"EN", "SE", "DK", "NO", "DE"};
constexpr std::array kFields{&LocaleString::EN, &LocaleString::SE, &LocaleString::DK, &LocaleString::NO,
                             &LocaleString::DE};

PerRun<std::optional<StringTable>> stringTable;

StringTable& LoadedTable() {
  if (!*stringTable) {
    // Must come before the loads: LoadStringTable calls back here, and without a table the two
    // would recurse without end. The first resource wins where both hold a key.
    stringTable->emplace();
    Locale::LoadStringTable("platformCommonText");
    Locale::LoadStringTable("StringTable");
  }
  return **stringTable;
}

// Gives an empty row when the locale does not turn up before the end or the first empty line.
std::vector<std::string> FindRow(CsvReader& reader, std::string_view localeName) {
  for (std::vector<std::string> row; reader.ReadRow(row);) {
    if (row.front() == localeName) return row;
  }
  return {};
}

}  // namespace

LocaleType Locale::current() {
  const std::string language = Services::Get<Device>().Language();
  if (language == "da") return LocaleType::DK;
  if (language == "no" || language == "nb" || language == "nn") return LocaleType::NO;
  if (language == "de") return LocaleType::DE;
  return language == "sv" ? LocaleType::SE : LocaleType::EN;
}

std::string Locale::name() { return std::string(kNames[static_cast<int>(current())]); }

std::string Locale::GetString(std::string_view key) {
  const auto found = LoadedTable().find(key);
  return found == LoadedTable().end() || found->second.empty() ? std::string(key) : found->second;
}

bool Locale::LoadStringTable(std::string_view resource) {
  StringTable& table = LoadedTable();
  const std::optional<std::string> content = engine::Resources::TryRead(resource);
  if (!content) {
    Log::Warning("stringTable [{}] not found", resource);
    return false;
  }
  CsvReader reader(*content);
  std::vector<std::string> keys;
  reader.ReadRow(keys);
  const std::vector<std::string> texts = FindRow(reader, name());
  // Column 0 holds the locale's name, so the texts start at 1. With 4 keys and 3 cells, two texts
  // are added and the log names keys[3].
  for (size_t i = 1; i < std::min(keys.size(), texts.size()); ++i) table.try_emplace(keys[i], texts[i]);
  if (keys.size() != texts.size()) {
    Log::Error("Miss match Locale String Table : {}", texts.size() < keys.size() ? keys[texts.size()] : "");
  }
  return true;
}

std::string LocaleString::ToString() const { return this->*kFields[static_cast<int>(Locale::current())]; }

// An unknown locale name changes nothing.
void LocaleString::Set(std::string_view localeName, std::string value) {
  const auto found = std::ranges::find(kNames, localeName);
  if (found != kNames.end()) this->*kFields[found - kNames.begin()] = std::move(value);
}
