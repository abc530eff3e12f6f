// Digests, Base64 and GUIDs against published vectors.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/crypto/base64.h"
#include "engine/crypto/guid.h"
#include "engine/crypto/hash.h"

namespace slamvik {
namespace {

using namespace engine;

TEST(Digest, Md5MatchesRfc1321AndIsLowerCaseHex) {
  EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  // Eighty bytes are more than MD5's 64-byte block, so the state has to carry over from one block
  // to the next.
  EXPECT_EQ(Crypto::Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  // A preference key as the game hashes it.
  EXPECT_EQ(Crypto::Md5Hex("USER TARGETED ADS"), "e00d3459fa8613b7450c306f38e29fda");
}

TEST(Digest, Sha256MatchesFips180) {
  EXPECT_EQ(Crypto::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // At 56 bytes the message fits one 64-byte block, but the end marker and the 8-byte length no
  // longer do, so the padding spills into a second block.
  EXPECT_EQ(Crypto::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  // The lengths cover each remainder of division by 3: one byte left over ends in "==", two end in
  // "=", and none needs no padding.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (auto [plain, coded] : vectors) {
    EXPECT_EQ(Crypto::Base64Encode(std::string_view(plain)), coded);
    EXPECT_EQ(Crypto::Base64Decode(coded), BytesOf(plain));
  }
  // All 256 byte values, zero included, must survive the round trip. As 256 = 85 × 3 + 1, the
  // coded text also ends in padding.
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(Base64, DecodingIsStrict) {
  // Covers missing or short padding, white space inside the text, padding before or between data,
  // and characters outside the alphabet. "Zg==Zg==" is two valid texts joined, which is refused
  // because padding may only stand at the end.
  for (const char* bad :
       {"Zg", "Zg=", "Zm9v YmFy", "Zm9v\nYmFy", "Zg=a", "Z===", "=Zg=", "Zm9v*mFy", "Zg==Zg==", "{\"coins\":1}"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt);
  }
}

TEST(Guid, IsVersion4TextAndDiffersEachTime) {
  // The fixed 4 is the version digit, and [89ab] is the variant, whose top two bits are 1 and 0.
  // Upper-case digits do not match.
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string g = Crypto::NewGuid();
    EXPECT_EQ(g.size(), 36u);
    EXPECT_TRUE(std::regex_match(g, shape)) << g;
    seen.insert(g);
  }
  // A set drops duplicates, so a size of 100 means no value came twice.
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace slamvik
