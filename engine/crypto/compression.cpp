/*
 * Compresses and expands whole buffers with zlib. The full input is set once, then each step adds
 * a chunk of output until zlib reports the end of the stream or an error, and the stream is
 * released before the result is returned.
 */
#include "engine/crypto/compression.h"

#include <zlib.h>

namespace engine::Compression {

namespace {
constexpr size_t Chunk = 16 * 1024;

std::string Reason(const char* what, const z_stream& z, int code) {
  return std::string(what) + (z.msg ? z.msg : zError(code));
}

// Runs one zlib step into a fresh chunk at the end of `out`; returns zlib's code.
template <class Step>
int StepInto(z_stream& z, Bytes& out, Step step) {
  // Grows the buffer by a chunk and then cuts it to what zlib wrote. The output pointer is set
  // anew each time because resizing may move the data.
  size_t have = out.size();
  out.resize(have + Chunk);
  z.next_out = out.data() + have;
  z.avail_out = static_cast<uInt>(Chunk);
  int code = step();
  out.resize(have + Chunk - z.avail_out);
  return code;
}

void SetInput(z_stream& z, const Bytes& data) {
  // zlib declares its input pointer non-const but does not write through it.
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
}
}  // namespace

std::optional<Bytes> Deflate(const Bytes& data, int level, std::string* error) {
  z_stream z{};
  int code = deflateInit(&z, level);
  Bytes out;
  if (code == Z_OK) {
    SetInput(z, data);
    // Z_OK and Z_BUF_ERROR mean the stream is unfinished and needs more room, so another chunk is
    // offered; anything else ends the loop.
    do code = StepInto(z, out, [&] { return deflate(&z, Z_FINISH); });
    while (code == Z_OK || code == Z_BUF_ERROR);
    deflateEnd(&z);
  }
  if (code != Z_STREAM_END) {
    if (error) *error = Reason("deflating: ", z, code);
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> Inflate(const Bytes& data, std::string* error, size_t maxSize) {
  z_stream z{};
  int code = inflateInit(&z);
  if (code != Z_OK) {
    if (error) *error = Reason("inflating: ", z, code);
    return std::nullopt;
  }
  SetInput(z, data);
  Bytes out;
  std::string failure;
  for (;;) {
    code = StepInto(z, out, [&] { return inflate(&z, Z_NO_FLUSH); });
    // Tested after each chunk, so the buffer passes maxSize by at most 16 KiB before the loop
    // stops. Output of exactly maxSize is accepted.
    if (out.size() > maxSize) {
      failure = "inflating: output larger than " + std::to_string(maxSize) + " bytes";
      break;
    }
    if (code == Z_STREAM_END) break;
    if (code == Z_OK) continue;
    // Each step has fresh output space, so a buffer error with no input left means the data was
    // cut short.
    failure =
        code == Z_BUF_ERROR && z.avail_in == 0 ? "inflating: unexpected end of data" : Reason("inflating: ", z, code);
    break;
  }
  inflateEnd(&z);
  if (!failure.empty()) {
    if (error) *error = failure;
    return std::nullopt;
  }
  return out;
}

}  // namespace engine::Compression
