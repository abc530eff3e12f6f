/*
 * Computes MD5 and SHA-256 digests through one shared OpenSSL helper and writes bytes as
 * hexadecimal text. The Hex variants chain the two.
 */
#include "engine/crypto/hash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string HexOf(const Bytes& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High half first, so 0x2f gives "2f".
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

namespace Crypto {
namespace {
Bytes Digest(const EVP_MD* md, std::string_view data) {
  // Starts at the largest digest size and is cut to the length reported: 16 bytes for MD5, 32 for
  // SHA-256.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  // Only fails when the library cannot allocate or lacks the algorithm: a broken install.
  if (EVP_Digest(data.data(), data.size(), out.data(), &n, md, nullptr) != 1)
    throw std::runtime_error("OpenSSL digest failed");
  out.resize(n);
  return out;
}
}  // namespace

Bytes Md5(std::string_view data) { return Digest(EVP_md5(), data); }
std::string Md5Hex(std::string_view data) { return HexOf(Md5(data)); }
Bytes Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }
std::string Sha256Hex(std::string_view data) { return HexOf(Sha256(data)); }
}  // namespace Crypto

}  // namespace engine
