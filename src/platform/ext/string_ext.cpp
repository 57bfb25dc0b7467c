#include "platform/ext/string_ext.h"

#include <openssl/evp.h>

#include <locale>

#include "engine/prelude.h"

namespace Tarnwick::StringExt {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const auto& Converter() {
  return std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic());
}

std::string FromUtf16(const std::u16string& units) {
  std::u8string utf8(units.size() * 3, 0);
  std::mbstate_t state{};
  const char16_t* read = nullptr;
  char8_t* written = nullptr;
  Converter().out(state, units.data(), units.data() + units.size(), read, utf8.data(),
                  utf8.data() + utf8.size(), written);
  return {utf8.data(), written};
}

std::string BytesOf(std::string_view source, Encoding encoding) {
  if (encoding == Encoding::UTF8) return std::string(source);
  std::string bytes;
  for (const char16_t unit : ToUtf16(source))
    bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string TextOf(const std::vector<uint8_t>& bytes, Encoding encoding) {
  if (encoding == Encoding::UTF8) return {bytes.begin(), bytes.end()};
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  return FromUtf16(units);
}

size_t PaddingOf(std::string_view encoded) { return encoded.size() - (encoded.find_last_not_of('=') + 1); }

const uint8_t* Unsigned(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  const std::u8string source(utf8.begin(), utf8.end());
  std::u16string units(source.size(), 0);
  std::mbstate_t state{};
  const char8_t* read = nullptr;
  char16_t* written = nullptr;
  Converter().in(state, source.data(), source.data() + source.size(), read, units.data(),
                 units.data() + units.size(), written);
  return {units.data(), written};
}

std::string Base64Encode(std::string_view src, Encoding encoding) {
  const std::string bytes = BytesOf(src, encoding);
  std::vector<uint8_t> encoded((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(encoded.data(), Unsigned(bytes), static_cast<int>(bytes.size()));
  return {encoded.begin(), encoded.begin() + length};
}

std::optional<std::string> Base64Decode(std::string_view src, Encoding encoding) {
  src = text::Trim(src);
  if (!IsBase64String(src) || PaddingOf(src) > 2) return std::nullopt;
  std::vector<uint8_t> bytes(src.size() / 4 * 3);
  if (!src.empty() && EVP_DecodeBlock(bytes.data(), Unsigned(src), static_cast<int>(src.size())) < 0)
    return std::nullopt;
  bytes.resize(bytes.size() - PaddingOf(src));
  return TextOf(bytes, encoding);
}

bool IsBase64String(std::string_view s) {
  s = text::Trim(s);
  const size_t padding = PaddingOf(s);
  return s.size() % 4 == 0 && padding <= 3 && s.find_first_not_of(kAlphabet) >= s.size() - padding;
}

std::map<std::string, std::string> parseQueryString(std::string_view src) {
  const std::vector<std::string> parts = text::Split(src, '&');
  std::map<std::string, std::string> pairs;
  for (size_t i = 0; i < parts.size() && !src.empty(); i += 2)
    pairs[parts[i]] = i + 1 < parts.size() ? parts[i + 1] : "";
  return pairs;
}

bool Like(std::string_view str, std::string_view wildcard) {
  const std::u16string subject = ToUtf16(text::ToLower(str));
  const std::u16string pattern = ToUtf16(text::ToLower(wildcard));
  size_t at = 0, next = 0;
  // After a mismatch, the last star swallows one character more.
  std::optional<size_t> afterStar;
  size_t swallowedTo = 0;
  while (at < subject.size()) {
    if (pattern[next] == '*') {
      afterStar = ++next;
      swallowedTo = at;
    } else if (next < pattern.size() && (pattern[next] == '?' || pattern[next] == subject[at])) {
      ++at;
      ++next;
    } else if (afterStar) {
      next = *afterStar;
      at = ++swallowedTo;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', next) == std::u16string::npos;
}

}  // namespace Tarnwick::StringExt
