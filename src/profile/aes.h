#pragma once
// The encryption of the local save files: AES-256 in CBC mode with PKCS#7 padding, its key
// derived with PBKDF2-HMAC-SHA1 (1000 iterations) from a pass phrase and a salt, the result
// in Base64. An empty salt or vector means the store's defaults (SaveStoreSettings). The key
// of each (pass phrase, salt) is derived once for the life of the app, so a save of many files
// pays one derivation.

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace slamvik::Brendor::Data::Cryptography {

class AES final {
 public:
  static constexpr int KeyIterations = 1000;

  // The default salt and vector as text (the store's settings).
  static const std::string& _SALT();
  static const std::string& _INITVECTOR();

  // Base64 of the cipher bytes; "" when the settings or arguments cannot encrypt (a vector
  // that is not 16 bytes). TryEncrypt tells that case apart.
  static std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt = {},
                             std::string_view initialVector = {});
  static std::optional<std::string> TryEncrypt(std::string_view plainText, std::string_view password,
                                               std::string_view salt = {}, std::string_view initialVector = {});
  static engine::Bytes EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view salt = {},
                                      std::string_view initialVector = {});
  static engine::Bytes EncryptToBytes(const engine::Bytes& plainTextBytes, std::string_view password,
                                      std::string_view salt = {}, std::string_view initialVector = {});

  // The plain text, trailing NULs removed; "" on any failure (not Base64, wrong length, wrong
  // padding). Blanks in the text are read as "+" (Base64 that went through form encoding).
  static std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt = {},
                             std::string_view initialVector = {});
  static std::string Decrypt(const engine::Bytes& cipherTextBytes, std::string_view password,
                             std::string_view salt = {}, std::string_view initialVector = {});
  // The same, but nothing on failure, so a text that decrypts to "" (an empty collection) is
  // told apart from one that does not decrypt at all (a plain file).
  static std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view password,
                                               std::string_view salt = {}, std::string_view initialVector = {});
  static std::optional<std::string> TryDecrypt(const engine::Bytes& cipherTextBytes, std::string_view password,
                                               std::string_view salt = {}, std::string_view initialVector = {});
};

}  // namespace slamvik::Brendor::Data::Cryptography
