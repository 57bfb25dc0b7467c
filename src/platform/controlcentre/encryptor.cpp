/*
 * Enciphers queries and deciphers replies for the control centre. Encrypt pads, fills up to whole
 * blocks, runs the cipher and encodes as Base64; Decrypt goes the other way and ends in
 * PKCS7_UnPad. Input that cannot be processed is reported by throwing Failure, so callers must
 * catch it or check beforehand.
 */
#include "platform/controlcentre/encryptor.h"

#include <openssl/evp.h>

#include "engine/text/utf8.h"
#include "platform/diagnostics/debugger.h"
#include "platform/ext/string_ext.h"
#include "services/settings.h"
#include "social/analytics/in_house_log.h"

namespace Tarnwick {
namespace {

constexpr size_t kBlockSize = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The order matters: OpenSSL takes 0 for deciphering and 1 for enciphering.
enum Direction { DECIPHER, ENCIPHER };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Expects whole blocks of 16 bytes, which both callers ensure.
std::string RunCipher(Direction direction, std::string_view blocks, std::string_view key,
                      std::string_view IV) {
  if (key.size() != Encryptor::kKeySize || IV.size() != kBlockSize) {
    throw Encryptor::Failure("the key must have 16 bytes");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // One block more than the input, the room that OpenSSL asks for in an update.
  std::string result(blocks.size() + kBlockSize, '\0');
  int length = 0;
  const bool isDone =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(IV), direction) &&
      EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
      EVP_CipherUpdate(cipher.get(), reinterpret_cast<unsigned char*>(result.data()), &length, Bytes(blocks),
                       static_cast<int>(blocks.size()));
  if (!isDone) throw Encryptor::Failure("the cipher is not available");
  // With OpenSSL's padding off and whole blocks given, the update has written everything, so no
  // final step follows.
  result.resize(length);
  return result;
}

}  // namespace

std::string Encryptor::Encrypt(std::string_view s) {
  const std::string& key = Settings::Current().controlCentreKey;
  return Encrypt(s, key, key);
}

std::string Encryptor::Decrypt(std::string_view s) {
  const std::string& key = Settings::Current().controlCentreKey;
  return Decrypt(s, key, key);
}

std::string Encryptor::Encrypt(std::string_view s, std::string_view key, std::string_view IV) {
  std::string blocks = PKCS7_Pad(s);
  // Needed when bytes and UTF-16 units differ. "é" is one unit but two bytes: 15 pad characters
  // make 17 bytes, and zeros fill them up to 32. Plain ASCII is already a multiple of 16 here.
  blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return StringExt::Base64Encode(RunCipher(ENCIPHER, blocks, key, IV));
}

std::string Encryptor::Decrypt(std::string_view s, std::string_view key, std::string_view IV) {
  const std::optional<std::string> blocks = StringExt::Base64Decode(s);
  if (!blocks) throw Failure("the text is not Base64");
  if (blocks->size() % kBlockSize != 0) throw Failure("the last block is incomplete");
  std::string plain = RunCipher(DECIPHER, *blocks, key, IV);
  if (plain.starts_with(kByteOrderMark)) plain.erase(0, kByteOrderMark.size());
  return PKCS7_UnPad(plain);
}

// Between 1 and 16 characters, never none: "abc" gets 13 characters of value 13, and a text of 16
// units gets 16 more.
std::string Encryptor::PKCS7_Pad(std::string_view val) {
  const size_t count = kBlockSize - StringExt::ToUtf16(val).size() % kBlockSize;
  return std::string(val).append(count, static_cast<char>(count));
}

std::string Encryptor::PKCS7_UnPad(std::string_view val) {
  if (val.empty()) throw Failure("the text is empty");
  // Must precede the conversion to UTF-16. A wrong key usually shows up here, as it yields random
  // bytes.
  if (!engine::utf8::IsValid(val)) throw Failure("the text is not UTF-8");
  const std::u16string units = StringExt::ToUtf16(val);
  // The last unit tells how many to drop. A text that ends in "A" would claim 65, more than a
  // block, and is refused below.
  const size_t count = units.back();
  if (count > std::min(units.size(), kBlockSize)) throw Failure("the pad is too long");
  Debugger::Assert(units.size() % kBlockSize == 0, "Encryptor.PKCS7_UnPad length is no multiple of 16");

  std::string text(val);
  // Drops whole letters, not bytes, to match how the pad was counted.
  for (size_t dropped = 0; dropped < count && !text.empty(); ++dropped) engine::utf8::DropLastLetter(text);
  return text;
}

std::string Encryptor::EncodeWithKey(std::string_view text, std::string_view key) {
  if (key.empty()) throw Failure("the key is empty");
  return in_house_log::EncodeWithKey(text, key);
}

}  // namespace Tarnwick
