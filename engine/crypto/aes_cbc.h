#pragma once
// AES-256 in CBC mode with PKCS#7 padding (OpenSSL).

#include <optional>

#include "engine/crypto/bytes.h"

namespace engine::Crypto {

class AesCbc256 final {
 public:
  static constexpr size_t KeySize = 32;
  static constexpr size_t BlockSize = 16;

  // A key of other than 32 bytes or a vector of other than 16 makes every call fail
  // (valid() is false) rather than silently padding or truncating them.
  AesCbc256(Bytes key, Bytes iv);
  bool valid() const { return key_.size() == KeySize && iv_.size() == BlockSize; }

  // Padded to whole blocks: an empty text gives one block. Nothing when the cipher is invalid.
  std::optional<Bytes> Encrypt(const Bytes& plain) const;
  // Nothing on a length that is not whole blocks, wrong padding or an invalid cipher.
  std::optional<Bytes> Decrypt(const Bytes& cipher) const;

 private:
  std::optional<Bytes> Run(const Bytes& in, bool encrypt) const;
  Bytes key_;
  Bytes iv_;
};

}  // namespace engine::Crypto
