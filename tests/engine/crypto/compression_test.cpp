/*
 * Checks zlib compression in both directions: a fixed stream is inflated, generated text is packed
 * and unpacked at several levels, and bad input has to be refused. Inflate returns an optional, so
 * an empty result and a failure stay distinct, and it can also report a reason and enforce an
 * output limit.
 */
#include "engine/crypto/compression.h"

#include <gtest/gtest.h>

namespace slamvik {
namespace {

using namespace engine;

// A fixed stream tests Inflate without Deflate, so a mistake shared by both could not hide here.
TEST(Compression, InflatesAKnownZlibStream) {
  // zlib's own output for "hello" at the default level.
  const Bytes stream = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
  EXPECT_EQ(Compression::Inflate(stream), BytesOf("hello"));
}

TEST(Compression, RoundTripsAtEveryLevel) {
  std::string profile;
  // The text repeats every 37 entries, which is why each level can be expected to shrink it below
  // a fifth.
  for (int i = 0; i < 5000; ++i) profile += "Player," + std::to_string(i % 37) + ",Jersey§";
  for (int level : {Compression::BestSpeed, Compression::DefaultLevel, Compression::BestCompression}) {
    auto packed = Compression::Deflate(BytesOf(profile), level);
    ASSERT_TRUE(packed);
    EXPECT_LT(packed->size(), profile.size() / 5);
    EXPECT_EQ(Compression::Inflate(*packed), BytesOf(profile));
  }
  auto empty = Compression::Deflate({});
  ASSERT_TRUE(empty);
  EXPECT_EQ(Compression::Inflate(*empty), Bytes{});
}

TEST(Compression, CorruptTruncatedOrOversizedInputIsRefusedWithAReason) {
  auto packed = *Compression::Deflate(Bytes(1 << 20, 'a'));
  struct Case {
    const char* name;
    Bytes input;
    size_t max;
  };
  Bytes corrupt = packed;
  corrupt[corrupt.size() / 2] ^= 0xff;
  // The first two bytes of a zlib stream, read as one number, must divide by 31. This flip changes
  // that number by one.
  corrupt[1] ^= 0x01;  // header check fails
  const Case cases[] = {
      {"truncated", Bytes(packed.begin(), packed.begin() + packed.size() / 2), Compression::DefaultMaxInflated},
      {"corrupt", corrupt, Compression::DefaultMaxInflated},
      {"empty", {}, Compression::DefaultMaxInflated},
      {"not zlib", BytesOf("plain text"), Compression::DefaultMaxInflated},
      {"too large", packed, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // The "too large" case is a good stream of 1 MiB, refused only because its output passes the
    // limit of 1000.
    EXPECT_EQ(Compression::Inflate(c.input, &error, c.max), std::nullopt);
    EXPECT_EQ(error.rfind("inflating: ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace slamvik
