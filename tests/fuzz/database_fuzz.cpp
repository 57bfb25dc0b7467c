#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/data/format/data_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    DataBuilder::Deserialize<Data::Root>({reinterpret_cast<const char*>(data), size});
  } catch (const Data::FormatError&) {
  }
  return 0;
}
