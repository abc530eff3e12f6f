#include "engine/crypto/compression.h"

#include <zlib.h>

namespace engine::Compression {

namespace {
constexpr size_t Chunk = 16 * 1024;

bool Fail(std::string* error, const char* what, const z_stream& z, int code) {
  if (error) *error = std::string(what) + (z.msg ? z.msg : zError(code));
  return false;
}
}  // namespace

std::optional<Bytes> Deflate(const Bytes& data, int level, std::string* error) {
  z_stream z{};
  int code = deflateInit(&z, level);
  if (code != Z_OK) {
    Fail(error, "deflating: ", z, code);
    return std::nullopt;
  }
  Bytes out;
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  do {
    size_t have = out.size();
    out.resize(have + Chunk);
    z.next_out = out.data() + have;
    z.avail_out = static_cast<uInt>(Chunk);
    code = deflate(&z, Z_FINISH);
    out.resize(have + Chunk - z.avail_out);
  } while (code == Z_OK || code == Z_BUF_ERROR);
  deflateEnd(&z);
  if (code != Z_STREAM_END) {
    Fail(error, "deflating: ", z, code);
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> Inflate(const Bytes& data, std::string* error, size_t maxSize) {
  z_stream z{};
  int code = inflateInit(&z);
  if (code != Z_OK) {
    Fail(error, "inflating: ", z, code);
    return std::nullopt;
  }
  Bytes out;
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  bool ok = true;
  for (;;) {
    size_t have = out.size();
    out.resize(have + Chunk);
    z.next_out = out.data() + have;
    z.avail_out = static_cast<uInt>(Chunk);
    code = inflate(&z, Z_NO_FLUSH);
    out.resize(have + Chunk - z.avail_out);
    if (code == Z_STREAM_END) break;
    if (out.size() > maxSize) {
      if (error) *error = "inflating: output larger than " + std::to_string(maxSize) + " bytes";
      ok = false;
      break;
    }
    if (code == Z_OK) continue;
    if (code == Z_BUF_ERROR && z.avail_in == 0) {
      if (error) *error = "inflating: unexpected end of data";
      ok = false;
      break;
    }
    ok = Fail(error, "inflating: ", z, code);
    break;
  }
  inflateEnd(&z);
  if (ok && out.size() > maxSize) {
    if (error) *error = "inflating: output larger than " + std::to_string(maxSize) + " bytes";
    ok = false;
  }
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace engine::Compression
