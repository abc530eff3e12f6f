#pragma once
// Message digests (OpenSSL).

#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::Crypto {

Bytes Md5(std::string_view data);
// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);
Bytes Sha256(std::string_view data);
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view data);

}  // namespace engine::Crypto
