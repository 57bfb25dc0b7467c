#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TNA {

// How far the bytes of an HTTP request that have come so far reach. Only the framing is read: whether the
// request makes sense is for the HTTP reader to say, once it has everything that the framing promises.
struct Arrival {
  enum class Stage { HEADERS, BODY, WHOLE };
  Stage stage = Stage::HEADERS;
  // The client waits to be told to send its body.
  bool expectsContinue = false;
  // Why a request is refused unread; empty when the reader may have it.
  std::string_view refusal;
};

// Follows the bytes of one request as they come, each byte read once, so that a request that comes in a
// thousand pieces costs no more than one that comes whole. Lines may end in a line feed alone.
// A framing that cannot be read, or promises more than `largestBody`, counts as whole: the reader refuses
// it without waiting for more.
class RequestArrival {
 public:
  // A line of the head up to this long, with its end, is read; a longer one is refused.
  static constexpr size_t kLongestLine = 8190;

  explicit RequestArrival(size_t largestBody) : largestBody(largestBody) {}

  // `received` is all that has come: what came before, as it was, and whatever has come since.
  Arrival Follow(std::string_view received);

  // Once whole, the request as the reader takes it: each line of the head ends in CR LF, any method is
  // POST, and a chunked body is joined into one of its length, without trailers. A request whose framing
  // cannot be read stays as it came, for the reader to refuse.
  std::string ForReader(std::string_view received) const;

 private:
  enum class Part { HEAD, SIZED_BODY, CHUNK_SIZE, CHUNK_DATA, CHUNK_END, TRAILER, WHOLE };

  // Reads on from where it stopped; the data of the chunks goes to `body`, if given.
  void Read(std::string_view received, std::string* body);
  std::optional<std::string_view> NextLine(std::string_view received);
  void ReadFraming(std::string_view received);
  void ReadChunkSize(std::string_view line);

  size_t largestBody;
  Part part = Part::HEAD;
  // The next byte to read, and where the line that it belongs to begins.
  size_t at = 0, lineStart = 0;
  // Of each line of the head, where it begins and how long it is without its end.
  std::vector<std::pair<size_t, size_t>> headLines;
  size_t bodyStart = 0;
  std::optional<size_t> length;
  bool isChunked = false, isFramingRead = true, expectsContinue = false;
  size_t chunkLeft = 0, bodySize = 0;
  std::string_view refusal;
};

// The whole of `received` at once.
Arrival ArrivalOf(std::string_view received, size_t largestBody);

}  // namespace TNA
