/*
 * Gets a version out of a store's answer, by scanning a page or parsing JSON, and shortens it to
 * two parts that can be compared as plain strings.
 */
#include "meta/home/store_version.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/prelude.h"

namespace {

constexpr std::string_view kVersionHeading = "Current Version";
constexpr size_t kWindowLength = 100;

using Characters = std::vector<std::string_view>;

// The first characters of a UTF-8 text, at most `count`.
Characters LeadingCharacters(std::string_view text, size_t count) {
  Characters characters;
  while (!text.empty() && characters.size() < count) {
    // Bytes of the form 10xxxxxx continue a character, so a three-byte Hangul syllable is taken as
    // one piece and never split.
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

// UTF-8 sorts as its code points do.
bool BelongsToVersion(std::string_view c) {
  return c == "Z" || c == "." || (c >= "0" && c <= "9") || (c >= "가" && c <= "힣");
}

}  // namespace

std::optional<std::string> VersionOnDetailsPage(std::string_view page) {
  const size_t start = page.find(kVersionHeading);
  if (start == std::string_view::npos) return std::nullopt;
  const Characters window = LeadingCharacters(page.substr(start), kWindowLength);
  // A page that ends within 100 characters of the heading counts as unreadable.
  if (window.size() < kWindowLength) return std::nullopt;

  std::string version;
  for (auto c = window.begin(); c != window.end(); ++c) {
    // Tags are skipped whole, so digits inside them stay out: "Current Version</b><h2>1.4" yields
    // "1.4". A "<" without its ">" in the window is passed over alone.
    const auto tagEnd = *c == "<" ? std::find(c, window.end(), ">") : window.end();
    if (tagEnd != window.end()) {
      c = tagEnd;
    } else if (BelongsToVersion(*c)) {
      version += *c;
    }
  }
  return version;
}

std::optional<std::string> VersionInLookup(std::string_view json) {
  try {
    // A missing or empty result list throws and gives nothing, while a result without a version
    // gives an empty string.
    const auto version = engine::ParseJson(json).at("results").at(0).value("version", nlohmann::json());
    return version.is_null() ? "" : version.get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> MajorAndMinor(std::string_view version) {
  const std::vector<std::string> parts = text::Split(version, '.');
  // "2" alone has no minor part and gives nothing.
  if (parts.size() < 2) return std::nullopt;
  return fmt::format("{}.{}", parts[0], parts[1]);
}
