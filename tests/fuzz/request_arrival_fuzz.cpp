// The bytes of an HTTP request as they come off a socket, which the automation server gathers until their
// framing says that the request is whole: the first byte cuts the input, and what comes before the cut must
// not be further on than the whole.
#include <cstdlib>

#include "automation/server/request_arrival.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t cut = input.TakeByte();
  const std::string_view received = input.Rest();
  for (const size_t largestBody : {size_t{16}, size_t{1} << 20}) {
    const TNA::Arrival whole = TNA::ArrivalOf(received, largestBody);
    const TNA::Arrival part = TNA::ArrivalOf(received.substr(0, received.size() * cut / 256), largestBody);
    if (part.stage > whole.stage) std::abort();
  }
  return 0;
}
