#pragma once

#include <stdexcept>

namespace Data {

// Bytes, a text or a file that is not what it should be, or a file that cannot be read or written.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Data
