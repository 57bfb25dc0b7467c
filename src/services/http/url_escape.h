#pragma once

#include <string>
#include <string_view>

// A value as it stands in a query: a blank becomes "+", and an unsafe byte "%" and two lower-case digits.
std::string EscapeUrl(std::string_view value);
// A "%" without two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view escaped);
// Puts a path that starts with "/" behind a configured address, which may end with one.
std::string JoinUrl(std::string_view base, std::string_view path);
