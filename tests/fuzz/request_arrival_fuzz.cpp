// The bytes of an HTTP request as they come off a socket, which the automation server gathers until their
// framing says that the request is whole: the first byte cuts the input. What comes before the cut must not
// be further on than the whole; followed on from the cut, the whole must read as it does at once; and what
// the reader is given of a whole request must itself be whole.
#include <cstdlib>

#include "automation/server/request_arrival.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t cut = input.TakeByte();
  const std::string_view received = input.Rest();
  for (const size_t largestBody : {size_t{16}, size_t{1} << 20}) {
    const TNA::Arrival whole = TNA::ArrivalOf(received, largestBody);
    TNA::RequestArrival following(largestBody);
    const TNA::Arrival part = following.Follow(received.substr(0, received.size() * cut / 256));
    if (part.stage > whole.stage) std::abort();
    const TNA::Arrival followed = following.Follow(received);
    if (followed.stage != whole.stage || followed.refusal != whole.refusal) std::abort();
    if (whole.stage == TNA::Arrival::Stage::WHOLE &&
        TNA::ArrivalOf(following.ForReader(received), largestBody).stage != TNA::Arrival::Stage::WHOLE)
      std::abort();
  }
  return 0;
}
