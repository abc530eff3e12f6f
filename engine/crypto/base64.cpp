/*
 * Converts between bytes and Base64 text by packing three bytes, or four 6-bit characters, into
 * one 24-bit number. Decoding looks characters up in a table built at compile time and stops with
 * nothing at the first misplaced one.
 */
#include "engine/crypto/base64.h"

#include <array>

namespace engine::Crypto {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> DecodeTable() {
  std::array<int8_t, 256> t{};
  // -1 marks bytes outside the alphabet. With 256 entries, any byte is a valid index once cast to
  // unsigned.
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto Table = DecodeTable();
}  // namespace

std::string Base64Encode(const Bytes& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += Alphabet[(v >> 18) & 63];
    out += Alphabet[(v >> 12) & 63];
    out += Alphabet[(v >> 6) & 63];
    out += Alphabet[v & 63];
  }
  size_t rest = data.size() - i;
  if (rest > 0) {
    // One byte left over gives two characters and "==", two give three and "=". The single byte
    // "M" (0x4D) splits into 19 and 16, so it becomes "TQ==".
    uint32_t v = data[i] << 16;
    if (rest == 2) v |= data[i + 1] << 8;
    out += Alphabet[(v >> 18) & 63];
    out += Alphabet[(v >> 12) & 63];
    out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      int8_t d;
      if (c == '=') {
        // Padding is accepted only as the counted tail of the last group: "AB=C" counts one "=",
        // but it stands at position 2, before 4 - 1 = 3, and is refused.
        if (!last || k < 4 - padding) return std::nullopt;
        d = 0;
      } else {
        d = Table[static_cast<uint8_t>(c)];
        if (d < 0) return std::nullopt;
      }
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    // Leaves out the bytes that came from padding: "TQ==" yields one byte, not three.
    if (!last || padding < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (!last || padding < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

}  // namespace engine::Crypto
