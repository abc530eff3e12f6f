/*
 * Keeps ints and strings in engine::Preferences under the MD5 digest of their key, and masks ints
 * with a reversible linear transform. The save and load functions derive the storage name through
 * GetMD5EncryptedKey, so a value stored under the plain key is not found here. The two halves do
 * not call each other: a caller who wants a stored value masked scrambles before saving and
 * unscrambles after loading, with the same type.
 */
#include "src/shell/utility_player_prefs.h"

#include "engine/crypto/hash.h"
#include "engine/storage/preference_store.h"

namespace slamvik {

namespace {
constexpr const char* DefaultString = "New Player";

// Multiplier and offset of each scramble type; the last entry serves every other type.
struct Transform {
  int multiplier;
  int offset;
};
// The row index is the scramble type, so moving or changing a row makes values scrambled earlier
// unscramble to something else.
constexpr Transform Transforms[] = {
    {Utility_PlayerPrefs::MOD_1, 0},
    {Utility_PlayerPrefs::MOD_2, 0},
    {Utility_PlayerPrefs::MOD_3, 17},
    {Utility_PlayerPrefs::MOD_4, 0},
    {Utility_PlayerPrefs::MOD_1 * Utility_PlayerPrefs::MOD_2, 0},
    {Utility_PlayerPrefs::MOD_2 * Utility_PlayerPrefs::MOD_3, 29},
    {Utility_PlayerPrefs::MOD_3 * Utility_PlayerPrefs::MOD_4, 0},
};
const Transform& TransformOf(int scrambleType) {
  return scrambleType >= 0 && scrambleType <= 5 ? Transforms[scrambleType] : Transforms[6];
}
}  // namespace

std::string Utility_PlayerPrefs::GetMD5EncryptedKey(std::string_view strToEncrypt) {
  return engine::Crypto::Md5Hex(strToEncrypt);
}

void Utility_PlayerPrefs::SaveIntMD5(std::string_view key, int value) {
  engine::Preferences::SetInt(GetMD5EncryptedKey(key), value);
}

int Utility_PlayerPrefs::loadIntMD5(std::string_view key) {
  return engine::Preferences::GetInt(GetMD5EncryptedKey(key), 0);
}

// Returns the stored int as it is, so a flag saved through SaveIntMD5 as 2 comes back as 2.
int Utility_PlayerPrefs::loadBoolMD5(std::string_view key) {
  return engine::Preferences::GetInt(GetMD5EncryptedKey(key), 1);
}

void Utility_PlayerPrefs::SaveStringMD5(std::string_view key, std::string_view value) {
  engine::Preferences::SetString(GetMD5EncryptedKey(key), value);
}

std::string Utility_PlayerPrefs::loadStringMD5(std::string_view key) {
  return engine::Preferences::GetString(GetMD5EncryptedKey(key), DefaultString);
}

int Utility_PlayerPrefs::ScrambleInt(int scrambleType, int value) {
  const Transform& t = TransformOf(scrambleType);
  // Type 2 turns 10 into 10 * 7 - 17 = 53. The product must fit an int: with the largest
  // multiplier, 77, value may reach 27889398.
  return value * t.multiplier - t.offset;
}

int Utility_PlayerPrefs::UnscrambleInt(int scrambleType, int value) {
  const Transform& t = TransformOf(scrambleType);
  // The offset goes back on before the division, which then leaves no remainder: (53 + 17) / 7 =
  // 10.
  return (value + t.offset) / t.multiplier;
}

}  // namespace slamvik
