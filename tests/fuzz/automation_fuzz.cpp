// A request to the automation server, after the listener has taken it off the socket: its Content-Type header
// (the first line of the input) and its body. The body is decoded from its declared charset, read as an
// action, and its parameters are read in every way that an action reads them.
#include <stdexcept>

#include "automation/protocol/action_body.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string_view contentType = input.TakeLine();
  try {
    const TNA::ActionBody body =
        TNA::ActionBody::Parse(TNA::DecodeBody(std::string(input.Rest()), contentType));
    for (const char* name : {"elementId", "name", "text", "x", "y", "params", "visible"}) {
      body.params.Text(name);
      body.params.Number(name);
      body.params.Flag(name);
    }
  } catch (const std::invalid_argument&) {  // NOLINT(bugprone-empty-catch): refusing bad input is the
                                            // expected outcome
  }
  return 0;
}
