#pragma once
// Base64 with the standard alphabet and "=" padding.

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine::Crypto {

std::string Base64Encode(const Bytes& data);
inline std::string Base64Encode(std::string_view text) { return Base64Encode(BytesOf(text)); }
// Strict: the length is a multiple of 4, only alphabet characters, at most two "=" and only
// at the end. Anything else (blanks included) gives nothing.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::Crypto
