// AES-256-CBC and PBKDF2-HMAC-SHA1 against published vectors, and the save-file use of both.
#include <gtest/gtest.h>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/pbkdf2.h"

namespace slamvik {
namespace {

using namespace engine;

// Reads two digits at a time, so "60" becomes the byte 96. An odd last digit is dropped, and
// std::stoi throws if a pair does not start with a hex digit. Testing i + 1 against the size keeps
// an empty string from wrapping below zero.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Pbkdf2, MatchesRfc6070) {
  struct Case {
    // These are std::string because one case contains zero bytes, where a plain C string would end
    // early.
    std::string password, salt;
    int iterations;
    size_t length;
    const char* key;
  };
  // SHA-1 yields 20 bytes per block, so the 25-byte case needs a second block cut short, and the
  // 16-byte case uses only part of the first.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(HexOf(Crypto::Pbkdf2HmacSha1(c.password, BytesOf(c.salt), c.iterations, c.length)), c.key);
  }
}

TEST(Pbkdf2, TheCachedKeyIsDerivedOncePerPassPhrase) {
  const Bytes salt = BytesOf("8 chars!");
  const Bytes& a = Crypto::CachedPbkdf2HmacSha1("first pass phrase", salt, 1000, 32);
  const Bytes& b = Crypto::CachedPbkdf2HmacSha1("first pass phrase", salt, 1000, 32);
  // a is read again after this third key is stored, so adding an entry must not move or drop the
  // earlier ones.
  const Bytes& other = Crypto::CachedPbkdf2HmacSha1("other pass phrase", salt, 1000, 32);
  EXPECT_EQ(&a, &b);  // the same stored key, not a new derivation
  EXPECT_NE(&a, &other);
  EXPECT_EQ(a, Crypto::Pbkdf2HmacSha1("first pass phrase", salt, 1000, 32));
  EXPECT_NE(a, other);
}

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
const char* NistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
// One AES block of 16 bytes, which CBC combines with the first plaintext block before encrypting
// it.
const char* NistIv = "000102030405060708090a0b0c0d0e0f";
const char* NistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad"
    "2b417be66c3710";
const char* NistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda"
    "6c19078c6a9d1b";

TEST(AesCbc, MatchesNistVectorsWithPkcs7PaddingAfterThem) {
  // The published vectors have no padding, but Encrypt adds it. The 64 input bytes already fill
  // four blocks, so PKCS#7 adds a whole fifth one and the result is 80 bytes. A CBC block depends
  // only on itself and those before it, so the first 64 bytes can still be compared with the
  // vector.
  Crypto::AesCbc256 aes(Hex(NistKey), Hex(NistIv));
  auto cipher = aes.Encrypt(Hex(NistPlain));
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 80u);  // four blocks and one block of padding
  EXPECT_EQ(HexOf(Bytes(cipher->begin(), cipher->begin() + 64)), NistCipher);
  EXPECT_EQ(aes.Decrypt(*cipher), Hex(NistPlain));
}

TEST(AesCbc, RoundTripsAnyTextAndPadsEmptyToOneBlock) {
  const Bytes salt = BytesOf("s4lt8chr");
  // AES-256 needs a 32-byte key, hence the requested length of 32.
  Crypto::AesCbc256 aes(Crypto::CachedPbkdf2HmacSha1("twenty-five printable chr", salt, 1000, 32),
                        BytesOf("16 byte init vec"));
  for (std::string text : {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
                           std::string("Profil§Spieler§Team, Ærø, 日本")}) {
    auto cipher = aes.Encrypt(BytesOf(text));
    ASSERT_TRUE(cipher);
    // Padding adds at least one byte, so 15 bytes give 16 but 16 bytes give 32. The size is
    // counted in bytes, not characters, which matters for the non-ASCII text.
    EXPECT_EQ(cipher->size(), (text.size() / 16 + 1) * 16);
    EXPECT_EQ(aes.Decrypt(*cipher), BytesOf(text));
  }
  // One padded block is 16 bytes, and Base64 writes 4 characters for each started group of 3: 6 ×
  // 4 = 24.
  EXPECT_EQ(Crypto::Base64Encode(*aes.Encrypt({})).size(), 24u);
}

TEST(AesCbc, WrongKeyLengthOrPaddingFailsInsteadOfGuessing) {
  Crypto::AesCbc256 aes(Hex(NistKey), Hex(NistIv));
  auto cipher = *aes.Encrypt(BytesOf("some profile text"));
  // The key has the right length and the IV is the same, so the key's value is the only
  // difference.
  Crypto::AesCbc256 otherKey(Crypto::Pbkdf2HmacSha1("another", BytesOf("salt"), 1, 32), Hex(NistIv));
  // A wrong key almost always breaks the padding; the vector here is fixed, so the outcome is too.
  EXPECT_EQ(otherKey.Decrypt(cipher), std::nullopt);
  EXPECT_EQ(aes.Decrypt(Bytes(cipher.begin(), cipher.end() - 1)), std::nullopt);  // not whole blocks
  EXPECT_EQ(aes.Decrypt({}), std::nullopt);
  // Unencrypted text of 17 bytes is not a whole number of blocks, so it is refused as well.
  EXPECT_EQ(aes.Decrypt(BytesOf("{\"plain\": \"json\"}")), std::nullopt);
  // A 16-byte key does not make the constructor fail; valid() reports it, and Encrypt then returns
  // nothing.
  Crypto::AesCbc256 shortKey(Bytes(16, 1), Hex(NistIv));
  EXPECT_FALSE(shortKey.valid());
  EXPECT_EQ(shortKey.Encrypt(BytesOf("x")), std::nullopt);
}

}  // namespace
}  // namespace slamvik
