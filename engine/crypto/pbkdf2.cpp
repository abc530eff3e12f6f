/*
 * Derives keys from a password and salt through OpenSSL, with a process-wide cache in front for
 * repeated requests.
 */
#include "engine/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/crypto/hash.h"

namespace engine::Crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
  Bytes out(length);
  // A count below 1 is raised to 1.
  if (iterations < 1) iterations = 1;
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length), out.data()) != 1)
    throw std::runtime_error("OpenSSL PBKDF2 failed");
  return out;
}

const Bytes& CachedPbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Bytes>> cache;
  // The cache is keyed by a digest of the inputs, so the pass phrase itself is not kept.
  std::string id = std::to_string(password.size()) + ":" + std::string(password) + ":" + TextOf(salt) + ":" +
                   std::to_string(iterations) + ":" + std::to_string(length);
  // The password's length at the front keeps inputs apart: "a:b" with salt "c" starts "3:", "a"
  // with salt "b:c" starts "1:".
  std::string key = Sha256Hex(id);
  std::lock_guard lock(mutex);
  auto& slot = cache[key];
  // Derived under the lock, so threads asking for the same key derive it once. If derivation
  // throws, the slot stays null and the next call tries again.
  if (!slot) slot = std::make_unique<Bytes>(Pbkdf2HmacSha1(password, salt, iterations, length));
  return *slot;
}

}  // namespace engine::Crypto
