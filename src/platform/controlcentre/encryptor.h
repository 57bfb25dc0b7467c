#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarnwick {

// The cipher of the control-centre exchange: AES-128 in CBC mode over UTF-8 text, as Base64. The text is
// padded by its length in UTF-16 code units, not in bytes, and zeros fill the last block. The server does
// the same, so all of this is wire format.
class Encryptor {
 public:
  // Its message never holds the key or the text.
  struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
  };

  static constexpr size_t kKeySize = 16;

  // With the setting `controlCentreKey` as both key and vector.
  static std::string Encrypt(std::string_view s);
  static std::string Decrypt(std::string_view s);
  static std::string Encrypt(std::string_view s, std::string_view key, std::string_view IV);
  static std::string Decrypt(std::string_view s, std::string_view key, std::string_view IV);

  static std::string PKCS7_Pad(std::string_view val);
  static std::string PKCS7_UnPad(std::string_view val);

  // A keyed XOR, as Base64. It hides nothing from a determined reader.
  static std::string EncodeWithKey(std::string_view text, std::string_view key);
};

}  // namespace Tarnwick
