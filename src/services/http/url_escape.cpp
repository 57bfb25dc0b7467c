/*
 * Turns text into a form that a query can carry and back again, and puts an address together from
 * its base and a path.
 */
#include "services/http/url_escape.h"

#include <fmt/core.h>

#include <charconv>

std::string EscapeUrl(std::string_view value) {
  // "%" and "+" must stand in this list: left bare, UnescapeUrl would read them as an escape and a
  // blank.
  constexpr std::string_view kUnsafe = "!\"#$%&'+,/:;<=>?@[\\]^`{|}";
  std::string escaped;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e || kUnsafe.find(c) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += c == ' ' ? '+' : c;
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view escaped) {
  std::string value;
  for (size_t i = 0; i < escaped.size(); ++i) {
    const char* digits = escaped.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must lie within the text and both must parse, so "%2b" gives "+", while "%4" at
    // the end or "%4g" is copied unchanged.
    if (escaped[i] == '%' && i + 2 < escaped.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      value += static_cast<char>(byte);
      i += 2;
    } else {
      value += escaped[i] == '+' ? ' ' : escaped[i];
    }
  }
  return value;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
  if (base.ends_with('/')) base.remove_suffix(1);
  return std::string(base).append(path);
}
