#pragma once
// Deflate and inflate in the zlib format (zlib).

#include <optional>
#include <string>

#include "engine/crypto/bytes.h"

namespace engine::Compression {

inline constexpr int BestSpeed = 1;
inline constexpr int DefaultLevel = -1;
inline constexpr int BestCompression = 9;
// Inflated data larger than this is refused, so a small hostile input cannot fill memory.
inline constexpr size_t DefaultMaxInflated = 64u << 20;

// Nothing (with `error` filled) only when zlib fails, which a valid level never makes it do.
std::optional<Bytes> Deflate(const Bytes& data, int level = DefaultLevel, std::string* error = nullptr);
// Nothing on corrupt or truncated input, or output above maxSize; `error` says which
// ("inflating: " and zlib's message).
std::optional<Bytes> Inflate(const Bytes& data, std::string* error = nullptr, size_t maxSize = DefaultMaxInflated);

}  // namespace engine::Compression
