/*
 * Turns text into Base64 AES text and back for the save store. Every call builds its cipher in
 * CipherFor, which fills in missing salt or vector from the current settings and takes the key
 * from the derivation cache. The Try methods report failure as nullopt; the others wrap them or
 * the cipher and flatten failure to an empty result. Text must be decrypted with the same
 * password, salt and vector that encrypted it.
 */
#include "src/profile/aes.h"

#include <algorithm>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/pbkdf2.h"
#include "src/profile/save_store_settings.h"

namespace slamvik::Brendor::Data::Cryptography {

namespace {
constexpr size_t KeyBytes = 32;

engine::Crypto::AesCbc256 CipherFor(std::string_view password, std::string_view salt, std::string_view initialVector) {
  const SaveStoreSettings& defaults = SaveStoreSettings::Current();
  // Salt and vector fall back separately, so a caller may pass one and leave the other to the
  // settings.
  engine::Bytes saltBytes = engine::BytesOf(salt.empty() ? std::string_view(defaults.salt) : salt);
  engine::Bytes ivBytes =
      engine::BytesOf(initialVector.empty() ? std::string_view(defaults.initVector) : initialVector);
  // The vector takes no part in the derivation, so changing it alone reuses the cached key.
  const engine::Bytes& key = engine::Crypto::CachedPbkdf2HmacSha1(password, saltBytes, AES::KeyIterations, KeyBytes);
  return engine::Crypto::AesCbc256(key, std::move(ivBytes));
}

std::string WithoutTrailingNuls(engine::Bytes plain) {
  std::string text = engine::TextOf(plain);
  // The reverse search stops at the last character that is not NUL, and base() points just past
  // it: "ab\0\0" becomes "ab". NULs inside the text stay, and a text of NULs alone becomes empty.
  text.erase(std::find_if(text.rbegin(), text.rend(), [](char c) { return c != '\0'; }).base(), text.end());
  return text;
}
}  // namespace

const std::string& AES::_SALT() { return SaveStoreSettings::Current().salt; }
const std::string& AES::_INITVECTOR() { return SaveStoreSettings::Current().initVector; }

std::optional<std::string> AES::TryEncrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                                           std::string_view initialVector) {
  auto cipher = CipherFor(password, salt, initialVector).Encrypt(engine::BytesOf(plainText));
  if (!cipher) return std::nullopt;
  return engine::Crypto::Base64Encode(*cipher);
}

std::string AES::Encrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                         std::string_view initialVector) {
  // Padding makes even a short text fill a 16-byte block (24 Base64 characters), so an empty
  // result can only mean failure.
  return TryEncrypt(plainText, password, salt, initialVector).value_or(std::string());
}

engine::Bytes AES::EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view salt,
                                  std::string_view initialVector) {
  return EncryptToBytes(engine::BytesOf(plainText), password, salt, initialVector);
}

engine::Bytes AES::EncryptToBytes(const engine::Bytes& plainTextBytes, std::string_view password, std::string_view salt,
                                  std::string_view initialVector) {
  return CipherFor(password, salt, initialVector).Encrypt(plainTextBytes).value_or(engine::Bytes());
}

std::optional<std::string> AES::TryDecrypt(std::string_view cipherText, std::string_view password,
                                           std::string_view salt, std::string_view initialVector) {
  std::string text(cipherText);
  // The Base64 alphabet has no blank, so this cannot alter intact text. It works on a copy because
  // the argument is a read-only view.
  std::replace(text.begin(), text.end(), ' ', '+');
  auto bytes = engine::Crypto::Base64Decode(text);
  if (!bytes) return std::nullopt;
  return TryDecrypt(*bytes, password, salt, initialVector);
}

std::optional<std::string> AES::TryDecrypt(const engine::Bytes& cipherTextBytes, std::string_view password,
                                           std::string_view salt, std::string_view initialVector) {
  auto plain = CipherFor(password, salt, initialVector).Decrypt(cipherTextBytes);
  if (!plain) return std::nullopt;
  return WithoutTrailingNuls(std::move(*plain));
}

std::string AES::Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt,
                         std::string_view initialVector) {
  return TryDecrypt(cipherText, password, salt, initialVector).value_or(std::string());
}

std::string AES::Decrypt(const engine::Bytes& cipherTextBytes, std::string_view password, std::string_view salt,
                         std::string_view initialVector) {
  return TryDecrypt(cipherTextBytes, password, salt, initialVector).value_or(std::string());
}

}  // namespace slamvik::Brendor::Data::Cryptography
