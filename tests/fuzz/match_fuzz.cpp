// A packet from the other side of a match, as the room hands it over: a command byte, then the payload. What
// decodes must encode to bytes that decode and encode to themselves.
#include "fuzz_input.h"
#include "social/match/match_impl_base.h"

using Tarnwick::MultiPlayer::MatchImplBase;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view packet = FuzzInput(data, size).Rest();
  const std::optional<Value> payload = MatchImplBase::ByteArrayToObject(packet, 1);
  if (!payload) return 0;
  const auto command = static_cast<Tarnwick::MultiPlayer::PACKET>(packet.front());
  const std::optional<std::string> encoded = MatchImplBase::ObjectToByteArray(command, *payload);
  FUZZ_EXPECT(encoded);
  const std::optional<Value> decoded = MatchImplBase::ByteArrayToObject(*encoded, 1);
  FUZZ_EXPECT(decoded && MatchImplBase::ObjectToByteArray(command, *decoded) == encoded);
  return 0;
}
