#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// Takes the first letter off a text that is not empty. A malformed one gives kInvalid and costs one byte.
char32_t TakeLetter(std::string_view& text);
bool IsValid(std::string_view text);
void DropLastLetter(std::string& text);

}  // namespace engine::utf8
