#pragma once

#include <cstddef>
#include <cstdint>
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

// A broken promise of the code under test: libFuzzer keeps the input that led here.
#define FUZZ_EXPECT(condition)          \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (false)
