#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The bytes that libFuzzer hands to a fuzzer, taken apart from the front.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  // 0 once the bytes are used up.
  uint8_t TakeByte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  // Up to the next line feed, which is dropped; all the rest when there is none.
  std::string_view TakeLine() {
    const size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == rest_.npos ? rest_.size() : end + 1);
    return line;
  }

  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// The text with each run such as "\x01" "100000" "[" written out: as many of the byte after the count, so
// that a short input reaches the depths and lengths of a hostile file. The whole stays below `longest` bytes.
inline std::string ExpandRuns(std::string_view text, size_t longest = size_t{1} << 20) {
  constexpr char kRun = '\x01';
  std::string expanded;
  for (size_t i = 0; i < text.size() && expanded.size() < longest; ++i) {
    if (text[i] != kRun) {
      expanded += text[i];
      continue;
    }
    size_t count = 0;
    while (++i < text.size() && text[i] >= '0' && text[i] <= '9')
      count = std::min(count * 10 + static_cast<size_t>(text[i] - '0'), longest);
    if (i < text.size()) expanded.append(std::min(count, longest - expanded.size()), text[i]);
  }
  return expanded;
}

// A broken promise of the code under test: libFuzzer keeps the input that led here.
#define FUZZ_EXPECT(condition)          \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (false)
