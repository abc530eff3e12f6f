#pragma once
// Key derivation: PBKDF2 with HMAC-SHA1 (OpenSSL).

#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::Crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length);

// The same, derived once per (password, salt, iterations, length) for the life of the app:
// the save-file store encrypts every file with one key, and deriving it anew per file would
// cost the full iteration count each time. The reference stays valid for the life of the app.
const Bytes& CachedPbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length);

}  // namespace engine::Crypto
