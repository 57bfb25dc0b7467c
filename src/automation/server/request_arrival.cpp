#include "automation/server/request_arrival.h"

#include <charconv>
#include <optional>

#include "engine/prelude.h"

namespace TNA {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsNamed(std::string_view line, std::string_view name, std::string_view& value) {
  if (line.size() <= name.size() || line[name.size()] != ':' ||
      text::ToLower(line.substr(0, name.size())) != name)
    return false;
  value = text::Trim(line.substr(name.size() + 1));
  return true;
}

// What the headers say of the body.
struct Framing {
  std::optional<size_t> length;
  bool isChunked = false;
  bool isUnreadable = false;
  bool expectsContinue = false;
};

Framing FramingOf(std::string_view headers) {
  Framing framing;
  for (const std::string& line : text::Split(headers, '\n')) {
    std::string_view value;
    if (IsNamed(line, "content-length", value)) {
      size_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      framing.isUnreadable |= error != std::errc() || end != value.data() + value.size() ||
                              (framing.length && *framing.length != length);
      framing.length = length;
    } else if (IsNamed(line, "transfer-encoding", value)) {
      framing.isChunked |= text::Contains(text::ToLower(value), "chunked");
    } else if (IsNamed(line, "expect", value)) {
      framing.expectsContinue = text::ToLower(value) == "100-continue";
    }
  }
  return framing;
}

// Whether the chunks end within `body`; nothing when they cannot be read or grow too large.
std::optional<bool> ChunksEnd(std::string_view body, size_t largestBody) {
  for (size_t total = 0;;) {
    const size_t lineEnd = body.find(kLineEnd);
    if (lineEnd == body.npos) return false;
    const std::string_view sizeText = text::Trim(body.substr(0, std::min(lineEnd, body.find(';'))));
    size_t size = 0;
    const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
    if (error != std::errc() || end != sizeText.data() + sizeText.size()) return std::nullopt;
    body.remove_prefix(lineEnd + kLineEnd.size());
    // The last chunk is followed by trailers, if any, and an empty line.
    if (size == 0) return body.starts_with(kLineEnd) || text::Contains(body, "\r\n\r\n");
    total += size;
    if (total > largestBody) return std::nullopt;
    if (body.size() < size + kLineEnd.size()) return false;
    body.remove_prefix(size + kLineEnd.size());
  }
}

}  // namespace

Arrival ArrivalOf(std::string_view received, size_t largestBody) {
  const size_t headersEnd = received.find("\r\n\r\n");
  if (headersEnd == received.npos) return {};
  const Framing framing = FramingOf(received.substr(0, headersEnd));
  const std::string_view body = received.substr(headersEnd + 4);
  bool isWhole = true;
  if (framing.isChunked) {
    isWhole = ChunksEnd(body, largestBody).value_or(true);
  } else if (framing.length && !framing.isUnreadable && *framing.length <= largestBody) {
    isWhole = body.size() >= *framing.length;
  }
  return {isWhole ? Arrival::Stage::WHOLE : Arrival::Stage::BODY, framing.expectsContinue};
}

}  // namespace TNA
