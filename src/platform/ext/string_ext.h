#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::StringExt {

// How a text becomes bytes. UTF8 leaves them as they are, so it also serves for bytes that are no text.
enum class Encoding { UTF8, UTF16_LITTLE_ENDIAN };

std::string Base64Encode(std::string_view src, Encoding encoding = Encoding::UTF8);
// Nothing for a text that is not Base64.
std::optional<std::string> Base64Decode(std::string_view src, Encoding encoding = Encoding::UTF8);
bool IsBase64String(std::string_view s);

// The pieces between "&" pair up as key and value; "=" means nothing. A last key alone has the empty value.
std::map<std::string, std::string> parseQueryString(std::string_view src);
// Whether the whole text matches, whatever its case: "*" stands for any run of characters and "?" for one.
bool Like(std::string_view str, std::string_view wildcard);

// From UTF-8, up to the first byte that is not.
std::u16string ToUtf16(std::string_view utf8);

}  // namespace Tarnwick::StringExt
