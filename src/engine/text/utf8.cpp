/*
 * Reads, checks and shortens UTF-8 text, with TakeLetter as the one decoder that IsValid also
 * relies on.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The lead's leading ones count the whole sequence: 0xE2 has three, so two bytes follow. A stray
  // continuation byte gives 0 and is refused.
  const auto following = static_cast<size_t>(std::countl_one(lead) - 1);
  if (following < 1 || following > 3 || following > text.size()) return kInvalid;
  char32_t letter = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if (!IsContinuation(byte)) return kInvalid;
    letter = letter << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: 0xC0 0x80 would decode to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = letter >= 0xD800 && letter <= 0xDFFF;
  if (letter < kLowest[following] || letter > 0x10FFFF || isSurrogate) return kInvalid;
  text.remove_prefix(following);
  return letter;
}

bool IsValid(std::string_view text) {
  while (!text.empty()) {
    if (TakeLetter(text) == kInvalid) return false;
  }
  return true;
}

void DropLastLetter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace engine::utf8
