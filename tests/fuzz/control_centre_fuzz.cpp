// The control centre's reply, in both of the forms in which the game meets it: the enciphered body that the
// server sends, and the JSON within. The first byte chooses. A text in ASCII, which is what a reply must be,
// comes back unchanged through the cipher; the pad of any other is counted in UTF-16 and may stay behind.
#include <algorithm>

#include "fuzz_input.h"
#include "platform/controlcentre/control_center.h"
#include "platform/controlcentre/encryptor.h"
#include "services/http/url_escape.h"

namespace {

using Tarnwick::ControlCenter;
using Tarnwick::Encryptor;

constexpr std::string_view kKey = "0123456789abcdef";

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void ExpectRoundTrip(std::string_view text) {
  if (text.empty() || !IsAscii(text)) return;
  FUZZ_EXPECT(Encryptor::Decrypt(Encryptor::Encrypt(text, kKey, kKey), kKey, kKey) == text);
}

// What the alert of a gift reads of each message.
void ReadReply(std::string_view json) {
  const std::optional<ControlCenter::Data> reply = ControlCenter::ParseControlCenterInfo(json);
  if (!reply) return;
  for (const ControlCenter::Msg& msg : reply->message) {
    UnescapeUrl(msg.title);
    UnescapeUrl(msg.desc);
    if (msg.amount) text::ParseInt(*msg.amount);
  }
}

void Decipher(std::string_view body) {
  std::string plain;
  try {
    plain = Encryptor::Decrypt(body, kKey, kKey);
  } catch (const Encryptor::Failure&) {
    return;
  }
  ExpectRoundTrip(plain);
  if (!plain.empty()) ReadReply(plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  if (input.TakeByte() % 2) {
    Decipher(input.Rest());
    return 0;
  }
  const std::string_view json = input.Rest();
  if (!json.empty()) ReadReply(json);
  ExpectRoundTrip(json);
  return 0;
}
