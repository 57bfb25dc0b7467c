#pragma once

#include <string_view>

namespace TNA {

// How far the bytes of an HTTP request that have come so far reach. Only the framing is read: whether the
// request makes sense is for the HTTP reader to say, once it has everything that the framing promises.
struct Arrival {
  enum class Stage { HEADERS, BODY, WHOLE };
  Stage stage = Stage::HEADERS;
  // The client waits to be told to send its body.
  bool expectsContinue = false;
};

// A framing that cannot be read, or promises more than `largestBody`, counts as whole: the reader refuses it
// without waiting for more.
Arrival ArrivalOf(std::string_view received, size_t largestBody);

}  // namespace TNA
