/*
 * Finds where an HTTP request ends while its bytes still come in, then rewrites it for the reader
 * with a plain Content-Length body. Follow must get everything received so far, from the first
 * byte, because the positions kept between calls are offsets into it. Read goes from the head to a
 * sized body or to chunks and their trailers, and ends at WHOLE. Framing that makes no sense also
 * ends at WHOLE, but with isFramingRead false, and ForReader then hands the bytes on unchanged.
 */
#include "automation/server/request_arrival.h"

#include <charconv>

#include "engine/prelude.h"

namespace TNA {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTooLong = "Server: Refused a line over 8 KB";

// `name` must be given in lower case, since only the line's side is lowered. A space before the
// colon means no match.
bool IsNamed(std::string_view line, std::string_view name, std::string_view& value) {
  if (line.size() <= name.size() || line[name.size()] != ':' ||
      text::ToLower(line.substr(0, name.size())) != name)
    return false;
  value = text::Trim(line.substr(name.size() + 1));
  return true;
}

bool IsFraming(std::string_view line) {
  std::string_view value;
  return IsNamed(line, "content-length", value) || IsNamed(line, "transfer-encoding", value);
}

std::optional<size_t> NumberIn(std::string_view digits, int base) {
  size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  // from_chars stops quietly at the first character that is no digit, so the end is checked too:
  // "12x" gives nothing, like an empty or overflowing number.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

Arrival RequestArrival::Follow(std::string_view received) {
  Read(received, nullptr);
  using enum Arrival::Stage;
  const Arrival::Stage stage = part == Part::HEAD ? HEADERS : part == Part::WHOLE ? WHOLE : BODY;
  return {stage, expectsContinue, refusal};
}

void RequestArrival::Read(std::string_view received, std::string* body) {
  while (part != Part::WHOLE) {
    if (part == Part::SIZED_BODY) {
      if (received.size() - bodyStart >= *length) part = Part::WHOLE;
      return;
    }
    if (part == Part::CHUNK_DATA) {
      // With 10 bytes left in the chunk and 4 received, it takes 4, keeps 6 in chunkLeft and waits
      // for the next call.
      const size_t taken = std::min(chunkLeft, received.size() - at);
      if (body) body->append(received.substr(at, taken));
      at = lineStart = at + taken;
      if ((chunkLeft -= taken) > 0) return;
      part = Part::CHUNK_END;
    }
    // NextLine moves lineStart past the line, so its start is saved first.
    const size_t start = lineStart;
    const std::optional<std::string_view> line = NextLine(received);
    if (!refusal.empty()) part = Part::WHOLE;
    if (!line || !refusal.empty()) return;
    if (part == Part::HEAD) {
      if (!line->empty()) {
        headLines.emplace_back(start, line->size());
      } else {
        ReadFraming(received);
      }
    } else if (part == Part::CHUNK_SIZE) {
      ReadChunkSize(*line);
    } else if (part == Part::CHUNK_END) {
      // A chunk's data must be followed directly by a line end; anything else means its size was
      // wrong.
      isFramingRead = line->empty();
      part = isFramingRead ? Part::CHUNK_SIZE : Part::WHOLE;
    } else if (line->empty()) {
      // The end of the trailers, which the reader does not need.
      part = Part::WHOLE;
    }
  }
}

// The line that ends next, without its end; nothing while it is still coming.
std::optional<std::string_view> RequestArrival::NextLine(std::string_view received) {
  const bool isInHead = part == Part::HEAD || part == Part::TRAILER;
  const size_t end = received.find('\n', at);
  if (end == received.npos) {
    // The next search starts at the new bytes, while lineStart still marks where the unfinished
    // line began.
    at = received.size();
    if (isInHead && at - lineStart > kLongestLine) refusal = kTooLong;
    return std::nullopt;
  }
  std::string_view line = received.substr(lineStart, end - lineStart);
  if (isInHead && end + 1 - lineStart > kLongestLine) refusal = kTooLong;
  at = lineStart = end + 1;
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

void RequestArrival::ReadFraming(std::string_view received) {
  bodyStart = at;
  // Without a request line there is nothing to read.
  isFramingRead = !headLines.empty();
  for (size_t index = 1; index < headLines.size(); ++index) {
    const std::string_view line = received.substr(headLines[index].first, headLines[index].second);
    std::string_view value;
    if (IsNamed(line, "content-length", value)) {
      const std::optional<size_t> given = NumberIn(value, 10);
      // Repeated lengths must agree: 5 and 5 pass, 5 and 6 do not.
      isFramingRead &= given && (!length || *length == *given);
      length = given.value_or(0);
    } else if (IsNamed(line, "transfer-encoding", value)) {
      isChunked |= text::Contains(text::ToLower(value), "chunked");
    } else if (IsNamed(line, "expect", value)) {
      expectsContinue = text::ToLower(value) == "100-continue";
    }
  }
  // Chunks say the length, whatever else is said of it.
  if (isChunked) {
    isFramingRead = !headLines.empty();
    part = isFramingRead ? Part::CHUNK_SIZE : Part::WHOLE;
    return;
  }
  isFramingRead &= length.value_or(0) <= largestBody;
  // Without a length there is no body, and the request is whole where its head ends.
  part = isFramingRead && length ? Part::SIZED_BODY : Part::WHOLE;
}

void RequestArrival::ReadChunkSize(std::string_view line) {
  // What follows a semicolon is dropped, so "1a;x=1" gives 26.
  const std::optional<size_t> size = NumberIn(text::Trim(line.substr(0, line.find(';'))), 16);
  // bodySize never exceeds largestBody, so this subtraction cannot wrap, whereas adding a huge
  // size to bodySize could.
  if (!size || *size > largestBody - bodySize) {
    isFramingRead = false;
    part = Part::WHOLE;
    return;
  }
  bodySize += *size;
  chunkLeft = *size;
  part = *size == 0 ? Part::TRAILER : Part::CHUNK_DATA;
}

std::string RequestArrival::ForReader(std::string_view received) const {
  if (part != Part::WHOLE || !isFramingRead || !refusal.empty()) return std::string(received);
  std::string body;
  if (isChunked) {
    // Follow keeps no body, so a second pass from the first byte collects the chunks' data.
    RequestArrival again(largestBody);
    again.Read(received, &body);
  } else {
    body = received.substr(bodyStart, length.value_or(0));
  }
  // There is a first line here, because isFramingRead is never true for an empty head.
  const auto [requestStart, requestSize] = headLines.front();
  const std::string_view requestLine = received.substr(requestStart, requestSize);
  const size_t space = requestLine.find(' ');
  // Any method becomes POST: "PUT /a HTTP/1.1" turns into "POST /a HTTP/1.1".
  std::string request =
      space == requestLine.npos ? std::string(requestLine) : fmt::format("POST{}", requestLine.substr(space));
  request += kLineEnd;
  for (size_t index = 1; index < headLines.size(); ++index) {
    const std::string_view line = received.substr(headLines[index].first, headLines[index].second);
    // The chunks are joined by now, so the old framing lines would contradict the length added
    // below.
    if (isChunked && IsFraming(line)) continue;
    request.append(line).append(kLineEnd);
  }
  if (isChunked) request += fmt::format("Content-Length: {}\r\n", body.size());
  return request.append(kLineEnd).append(body);
}

Arrival ArrivalOf(std::string_view received, size_t largestBody) {
  return RequestArrival(largestBody).Follow(received);
}

}  // namespace TNA
