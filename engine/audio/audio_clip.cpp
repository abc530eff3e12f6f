/*
 * Decodes WAV bytes into 16-bit samples and shares the loaded clips by name. Load consults a cache
 * held for the whole process, then locates and reads the file and passes its bytes to FromWav.
 * Successes and failures are both remembered until ClearCache, so a bad name touches the disk and
 * the log once. FromWav first walks the chunks, then checks the format, and only then converts
 * samples.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

namespace {
constexpr size_t MaxWavBytes = 256u << 20;

// Little-endian: bytes 44 AC 00 00 (hex) give 44100. The casts through unsigned char stop bytes
// above 127 from being sign-extended. The caller must make sure four bytes are there.
uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// std::less<> allows lookups by string_view without building a string.
struct Cache {
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> failed;  // reported once
};
Cache& TheCache() {
  static Cache c;
  return c;
}
}  // namespace

AudioClip::AudioClip(std::string clipName, int frequency, int channels, std::vector<int16_t> samples)
    : frequency_(frequency), channels_(channels), samples_(std::move(samples)) {
  name = std::move(clipName);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string clipName, std::string_view b, std::string* error) {
  auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
    if (error) *error = why;
    return nullptr;
  };
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return fail("not a RIFF WAVE file");
  if (b.size() > MaxWavBytes) return fail("file too large");
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::string_view data;
  bool haveFormat = false, haveData = false;
  // Chunks may come in any order and unknown ones are stepped over. Fewer than 8 bytes left cannot
  // hold a chunk header, so they are ignored.
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string_view id = b.substr(at, 4);
    uint32_t size = U32(b, at + 4);
    size_t body = at + 8;
    // The loop condition keeps `body` within the file, so this subtraction cannot wrap, whereas
    // adding an untrusted size could where size_t is 32 bits.
    if (size > b.size() - body) return fail("a chunk runs past the end of the file");
    if (id == "fmt ") {
      // The bit depth is read from bytes 14 and 15 of the body, hence at least 16.
      if (size < 16) return fail("short format chunk");
      format = U16(b, body);
      channels = U16(b, body + 2);
      rate = static_cast<int>(U32(b, body + 4));
      bits = U16(b, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      data = b.substr(body, size);
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) return fail("missing format or data chunk");
  if (format != 1) return fail("not PCM");
  if (channels < 1 || channels > 2) return fail("only mono and stereo are supported");
  if (rate < 8000 || rate > 192000) return fail("unsupported sample rate");
  if (bits != 8 && bits != 16) return fail("only 8- and 16-bit samples are supported");
  size_t bytesPerFrame = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
  // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
  // give 2 frames and 4 samples.
  size_t frameCount = data.size() / bytesPerFrame;
  std::vector<int16_t> samples(frameCount * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i) {
    if (bits == 16)
      samples[i] = static_cast<int16_t>(U16(data, i * 2));
    else
      samples[i] = static_cast<int16_t>((static_cast<int>(static_cast<unsigned char>(data[i])) - 128) << 8);
  }
  return std::make_shared<AudioClip>(std::move(clipName), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  Cache& c = TheCache();
  if (auto it = c.clips.find(name); it != c.clips.end()) return it->second;
  if (c.failed.count(name)) return nullptr;
  auto report = [&](const std::string& why) {
    Log::Error(Log::Text("Audio clip '", name, "': ", why));
    c.failed.insert(std::string(name));
    return nullptr;
  };
  auto path = Resources::Locate("Audio/" + std::string(name) + ".wav");
  if (!path) return report("not found under the content roots");
  std::string readError;
  auto bytes = AtomicFile::Read(*path, &readError);
  if (!bytes) return report(readError);
  std::string error;
  auto clip = FromWav(std::string(name), *bytes, &error);
  if (!clip) return report(path->string() + ": " + error);
  c.clips.emplace(std::string(name), clip);
  return clip;
}

// Clips still held elsewhere stay alive through their shared pointers, but a later Load makes a
// separate object. Names that failed are tried again.
void AudioClip::ClearCache() {
  TheCache().clips.clear();
  TheCache().failed.clear();
}

}  // namespace engine
