#pragma once
// Byte strings for the crypto and compression routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
// Lower-case hexadecimal, two digits per byte.
std::string HexOf(const Bytes& bytes);

}  // namespace engine
