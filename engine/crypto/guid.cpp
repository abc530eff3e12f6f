/*
 * Builds an identifier from 16 random bytes, overwriting the bits that mark its kind, and throws
 * if the random source fails.
 */
#include "engine/crypto/guid.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "engine/crypto/bytes.h"

namespace engine::Crypto {

std::string NewGuid() {
  Bytes b(16);
  if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) throw std::runtime_error("no secure random source");
  // Sets the version digit to 4: 0xAB becomes 0x4B.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);
  // Sets the top two bits to 10: 0xFF becomes 0xBF.
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);
  std::string hex = HexOf(b);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

}  // namespace engine::Crypto
