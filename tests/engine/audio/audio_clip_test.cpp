/*
 * Builds small WAVE files in memory and checks how they turn into clips: which formats are read
 * into signed 16-bit samples, which input is refused with a message, and how a clip is found by
 * name and cached. Wav assembles the bytes with Le16 and Le32, as the format stores numbers low
 * byte first. The load test writes its files below the runtime's data directory and clears the
 * clip cache and content roots before and after, because both are static and would carry over into
 * other tests.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;

std::string Le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Le16(uint16_t v) { return {char(v), char(v >> 8)}; }

std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
  std::string fmt = Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
                    Le16(static_cast<uint16_t>(channels * bits / 8)) + Le16(bits);
  // The LIST chunk stands in the reader's way on purpose. Its size of 3 is odd, and RIFF pads such
  // a chunk with a byte the size does not count, so a reader that skips just 3 bytes would miss
  // the data chunk.
  std::string body = "WAVE" + std::string("fmt ") + Le32(16) + fmt + "LIST" + Le32(3) + "abc" + '\0' + "data" +
                     Le32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioClip, ReadsPcmWaveFiles) {
  auto mono = AudioClip::FromWav("m", Wav(1, 1, 8000, 16, Le16(0x7fff) + Le16(0x8000) + Le16(1)));
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->samples(), (std::vector<int16_t>{32767, -32768, 1}));
  EXPECT_EQ(mono->frequency(), 8000);
  // 8-bit samples are unsigned with silence at 128, so 0x80 becomes 0, 0xff becomes 32512 and 0x00
  // becomes -32768. The explicit length keeps the zero byte from ending the string.
  auto stereo8 = AudioClip::FromWav("s", Wav(1, 2, 8000, 8, std::string("\x80\xff\x00\x80", 4)));
  ASSERT_TRUE(stereo8);
  EXPECT_EQ(stereo8->channels(), 2);
  EXPECT_EQ(stereo8->frames(), 2u);
  EXPECT_EQ(stereo8->samples(), (std::vector<int16_t>{0, 127 << 8, -128 << 8, 0}));
  // 16000 bytes are 8000 two-byte samples, one second at 8000 Hz.
  auto second = AudioClip::FromWav("long", Wav(1, 1, 8000, 16, std::string(16000, '\0')));
  EXPECT_FLOAT_EQ(second->length(), 1.0f);
}

TEST(AudioClip, RefusesWhatItCannotPlay) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string good = Wav(1, 1, 8000, 16, Le16(5));
  std::string overrun = good;
  // The file ends with the four size bytes and one two-byte sample, so the size starts six bytes
  // from the end.
  overrun.replace(overrun.size() - 6, 4, Le32(1'000'000));  // data chunk claims more than there is
  const Case cases[] = {{"empty", ""},
                        {"text", "{\"not\": \"a sound\"}"},
                        {"float samples", Wav(3, 1, 8000, 32, Le32(0))},
                        {"six channels", Wav(1, 6, 8000, 16, std::string(12, '\0'))},
                        {"24-bit", Wav(1, 1, 8000, 24, std::string(3, '\0'))},
                        {"odd rate", Wav(1, 1, 100, 16, Le16(0))},
                        {"chunk overrun", overrun},
                        {"truncated header", good.substr(0, 30)}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::FromWav("x", c.bytes, &error), nullptr) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

using AudioClipLoad = testing::RuntimeTest;

TEST_F(AudioClipLoad, LoadsByNameFromTheContentRootsOnce) {
  AudioClip::ClearCache();
  Resources::ClearContentRoots();
  Resources::AddContentRoot(dataDir);
  AtomicFile::Write(dataDir / "Audio" / "Special&Powerup35.wav", Wav(1, 1, 8000, 16, Le16(1) + Le16(2)));
  AtomicFile::Write(dataDir / "Audio" / "Broken.wav", "RIFF....WAVE");
  auto a = AudioClip::Load("Special&Powerup35");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "Special&Powerup35");
  EXPECT_EQ(AudioClip::Load("Special&Powerup35"), a);
  int errors = 0;
  Log::SetEchoToStderr(false);
  auto c = Log::OnMessage().Subscribe([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
  EXPECT_EQ(AudioClip::Load("Broken"), nullptr);
  EXPECT_EQ(AudioClip::Load("Missing"), nullptr);
  EXPECT_EQ(AudioClip::Load("Missing"), nullptr);  // reported once
  EXPECT_EQ(AudioClip::Load("../../etc/passwd"), nullptr);
  Log::SetEchoToStderr(true);
  // Broken, the first Missing and the path with dots log one error each.
  EXPECT_EQ(errors, 3);
  Resources::ClearContentRoots();
  AudioClip::ClearCache();
}

}  // namespace
}  // namespace slamvik
