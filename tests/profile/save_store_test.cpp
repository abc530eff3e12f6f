/*
 * Checks how profile data gets from plain text through encryption and Base64 to a file and back,
 * and what is left after a bad, missing, interrupted or deleted file. The first test compares
 * AES::Encrypt with a result computed from the separate crypto parts; later tests use AES::Encrypt
 * itself to judge raw files, so a failure in the first one should be looked at before the others.
 * The remaining tests cover the store's settings, the conversion of plain files and the
 * preferences kept under hashed names.
 */
#include <gtest/gtest.h>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/hash.h"
#include "engine/crypto/pbkdf2.h"
#include "src/profile/aes.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

using Brendor::Data::Cryptography::AES;

class SaveStoreTest : public ProfileTest {};

// The store's algorithm written out from its parts, without the store's code: PBKDF2-HMAC-SHA1
// (1000 iterations, 32 bytes) over the pass phrase and salt, AES-256-CBC with PKCS#7 under the
// vector, Base64.
std::string ExpectedCipher(const std::string& plain, const std::string& pass, const std::string& salt,
                           const std::string& iv) {
  // The key is derived from the pass phrase and salt, while the vector goes to the cipher as it
  // is. Nothing here is random, so equal input gives equal cipher text and the tests can compare
  // with plain equality.
  Crypto::AesCbc256 aes(Crypto::Pbkdf2HmacSha1(pass, BytesOf(salt), 1000, 32), BytesOf(iv));
  return Crypto::Base64Encode(*aes.Encrypt(BytesOf(plain)));
}

TEST_F(SaveStoreTest, EncryptionFollowsTheKeyDerivationCipherAndEncoding) {
  const SaveStoreSettings& s = SaveStoreSettings::Current();
  // The lengths are pinned and not the values. The vector has to be one AES block, 16 bytes, for
  // CBC.
  EXPECT_EQ(s.passPhrase.size(), 25u);
  EXPECT_EQ(s.salt.size(), 8u);
  EXPECT_EQ(s.initVector.size(), 16u);
  // The samples include the empty text and characters of several bytes, so a text is treated as
  // bytes and must come back unchanged.
  for (const std::string plain : {"{\"userName\":\"Ann\"}", "Ann,2,0§1:2:3|§", "", "Zoë ünïcödé ∑"}) {
    std::string cipher = AES::Encrypt(plain, s.passPhrase);
    EXPECT_EQ(cipher, ExpectedCipher(plain, s.passPhrase, s.salt, s.initVector)) << plain;
    EXPECT_EQ(AES::Decrypt(cipher, s.passPhrase), plain);
  }
  // PKCS#7 adds a whole block of 16 bytes to an empty text, and Base64 turns 16 bytes into six
  // groups of four characters, which makes 24.
  EXPECT_EQ(AES::Encrypt("", s.passPhrase).size(), 24u) << "an empty text is one padding block";
  EXPECT_EQ(AES::Encrypt("x", "pass", "saltsalt", "0123456789abcdef"),
            ExpectedCipher("x", "pass", "saltsalt", "0123456789abcdef"))
      << "given salt and vector replace the defaults";
}

TEST_F(SaveStoreTest, DecryptionForgivesFormEncodingAndTrailingNulsAndFailsAsEmpty) {
  const std::string& pass = MainGameDataHolder::aba();
  // Some cipher text holds a "+"; a form post turns it into a blank.
  std::string cipher;
  std::string plain;
  // The cipher starts empty, so the body runs at least once. The search goes through "profile 0",
  // "profile 1" and so on, and `plain` ends as the text whose cipher holds the "+".
  for (int n = 0; cipher.find('+') == std::string::npos; ++n) {
    plain = "profile " + std::to_string(n);
    cipher = AES::Encrypt(plain, pass);
  }
  std::string blanked = cipher;
  std::replace(blanked.begin(), blanked.end(), '+', ' ');
  EXPECT_EQ(AES::Decrypt(blanked, pass), plain);

  // The length 6 is given because a string built from the literal alone would end at the first NUL
  // and the padding would never be encrypted.
  EXPECT_EQ(AES::Decrypt(AES::Encrypt(std::string("abc\0\0\0", 6), pass), pass), "abc");

  // These fail at different steps: "AAAA" is valid Base64 but decodes to 3 bytes, less than one
  // cipher block, and the last is not Base64 at all. Key and vector are fixed, so the text under
  // another pass phrase gives the same outcome on each run.
  const std::string failures[] = {"{\"userName\":\"Ann\"}", "", AES::Encrypt("secret", "another pass phrase"), "AAAA",
                                  "not base64!"};
  for (const std::string& text : failures) {
    EXPECT_EQ(AES::Decrypt(text, pass), "") << text;
    // Decrypt answers "" both for a failure and for an encrypted empty text. A caller that has to
    // tell them apart needs TryDecrypt, whose result is false only for the failure.
    EXPECT_FALSE(AES::TryDecrypt(text, pass)) << text;
  }
  ASSERT_TRUE(AES::TryDecrypt(AES::Encrypt("", pass), pass));
  EXPECT_EQ(*AES::TryDecrypt(AES::Encrypt("", pass), pass), "") << "the empty text decrypts, to the empty text";
}

TEST_F(SaveStoreTest, FilesAreStoredEncryptedAndReadBackPlainOrAsTheOlderPlainForm) {
  WriteEncrypted("/UserJerseys.csv", "3,4");
  EXPECT_EQ(RawText("/UserJerseys.csv"), AES::Encrypt("3,4", MainGameDataHolder::aba()));
  EXPECT_EQ(ReadBack("/UserJerseys.csv"), "3,4");

  WritePlain("/UserPants.csv", "5,6");
  // The older plain text does not decrypt, and the reader then hands back the raw content instead
  // of an empty text.
  EXPECT_EQ(ReadBack("/UserPants.csv"), "5,6") << "a plain file of an older version reads as it is";

  // With the last argument false the save is refused and returns false, so the load below finds no
  // file and has no text to give.
  EXPECT_FALSE(MainGameDataHolder::SaveLocal(PathOf("/UserBoots.csv"), "1", false));
  EXPECT_FALSE(FileExists("/UserBoots.csv")) << "nothing is written without encryption";
  EXPECT_FALSE(MainGameDataHolder::LoadLocalFromJSON_String(PathOf("/UserBoots.csv")));
}

TEST_F(SaveStoreTest, AnEmptyCollectionSurvivesASaveAndALoad) {
  MainGameDataHolder* holder = NewHolder();
  holder->ProfileData->unlockedPants = {};
  holder->SaveUserPants();
  EXPECT_FALSE(RawText("/UserPants.csv").empty()) << "stored as the encryption of the empty text";
  EXPECT_EQ(ReadBack("/UserPants.csv"), "") << "told apart from a file that does not decrypt";
  // The 9 is put in after the save, so only a load that really reads the empty file can remove it.
  holder->ProfileData->unlockedPants = {9};
  holder->LoadUserPants(holder->ProfileData->unlockedPants);
  EXPECT_TRUE(holder->ProfileData->unlockedPants.empty());

  holder->ProfileData->unlockedKits = {};
  holder->SaveUserKits();
  holder->ProfileData->unlockedKits = {2};
  holder->LoadUserKits(holder->ProfileData->unlockedKits);
  EXPECT_TRUE(holder->ProfileData->unlockedKits.empty()) << "a strict reader gets no entry to complain about";
}

TEST_F(SaveStoreTest, TheStoresPassPhraseIsASetting) {
  SaveStoreSettings other;
  other.passPhrase = "a different pass phrase!!";
  // The settings change before the first write, and both the write and the read back must use the
  // new pass phrase from then on, not one remembered from start-up.
  ASSERT_TRUE(SaveStoreSettings::Configure(other));
  WriteEncrypted("/UserJerseys.csv", "7");
  EXPECT_EQ(RawText("/UserJerseys.csv"), ExpectedCipher("7", other.passPhrase, other.salt, other.initVector));
  EXPECT_EQ(ReadBack("/UserJerseys.csv"), "7");

  Log::SetEchoToStderr(false);
  std::vector<std::string> lines;
  ScopedConnection c(Log::OnMessage().Subscribe([&](LogLevel, const std::string& line) { lines.push_back(line); }));
  SaveStoreSettings broken = other;
  // Five bytes are not a cipher block. The settings are refused as a whole, so the vector in force
  // stays the one configured before.
  broken.initVector = "short";
  EXPECT_FALSE(SaveStoreSettings::Configure(broken));
  EXPECT_EQ(SaveStoreSettings::Current().initVector, other.initVector) << "refused settings change nothing";
  // Without at least one message the loop below would check nothing and pass.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.find(other.passPhrase), std::string::npos) << "never logged";
}

TEST_F(SaveStoreTest, ACrashDuringASaveLeavesThePreviousFileWhole) {
  MainGameDataHolder* holder = NewHolder();
  holder->ProfileData->userProfile->currentCoins = 100;
  holder->SaveProfileData(false);
  // The block runs in a child process, so the 900 coins and the crash stay there and only the
  // files are shared. The long name makes the record far larger than 100 bytes, which puts the
  // crash in the middle of the write.
  EXPECT_EXIT(
      {
        holder->ProfileData->userProfile->currentCoins = 900;
        holder->ProfileData->userProfile->userName = std::string(5000, 'n');
        AtomicFile::testing::CrashAfterBytes(100);
        holder->SaveProfileData(false);
      },
      ::testing::ExitedWithCode(AtomicFile::testing::CrashExitCode), "");
  EXPECT_EQ(ReadJson<UserProfile>(ReadBack("/UserProfile.json")).currentCoins, 100);
}

TEST_F(SaveStoreTest, AnUnreadableRecordStartsFromItsDefaultsAndIsKeptAside) {
  Log::SetEchoToStderr(false);
  // The text stops before the value of currentCoins, so it is neither cipher text nor complete
  // JSON. The record must equal a new one, which means that the name already visible in the text
  // is not taken over either.
  WritePlain("/UserProfile.json", "{\"userName\": \"Ann\", \"currentCoins\": ");
  UserProfile record = MainGameDataHolder::LoadLocalFromJSON_DataAsset<UserProfile>(PathOf("/UserProfile.json"));
  EXPECT_EQ(record, UserProfile{});
  // The test fixes only the start of the name of the kept copy, so the directory is searched for
  // that prefix.
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    keptAside |= entry.path().filename().string().rfind("UserProfile.json.unreadable-", 0) == 0;
  EXPECT_TRUE(keptAside);
}

TEST_F(SaveStoreTest, DeletingTheProfileKeepsTheOtherFiles) {
  MainGameDataHolder* holder = NewHolder();
  // The two lists together state which files belong to the profile that is deleted. All of them
  // are written first, because a file that never existed would pass the check for deletion.
  const char* deleted[] = {"/UserProfile.json",      "/UserNotifications.json",
                           "/UserPlayers.csv",       "/UserJerseys.csv",
                           "/UserPants.csv",         "/UserBoots.csv",
                           "/UserEmblems.csv",       "/UserKits.csv",
                           "/UserTeam.csv",          "/Chest1.json",
                           "/Chest2.json",           "/Chest3.json",
                           "/Chest4.json",           "/TierWinnings.csv",
                           "/TournamentRewards.json"};
  const char* kept[] = {"/UserTournament.json",   "/UserTournamentResults.csv", "/SeasonPass.csv",
                        "/UserChampionship.json", "/ChampionshipResults.csv",   "/CupResults.csv",
                        "/RewardChests.csv",      "/UserAccessories.csv",       "/UserBasketballs.csv",
                        "/FreeRewardSet.csv",     "/GoldRewardSet.csv"};
  for (const char* name : deleted) WriteEncrypted(name, "x");
  for (const char* name : kept) WriteEncrypted(name, "x");
  holder->ProfileData->userProfile->currentCoins = 5;
  holder->DELETE_ALL_DATA();
  for (const char* name : deleted) EXPECT_FALSE(FileExists(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(FileExists(name)) << name;
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 5) << "the profile in memory is not touched";
}

TEST_F(SaveStoreTest, OlderPlainFilesAreEncryptedInPlace) {
  MainGameDataHolder* holder = NewHolder();
  WritePlain("/UserTeam.csv", "1_1_1_1_1,2_2_2_2_2,3_3_3_3_3,4_4_4_4");
  WriteEncrypted("/UserJerseys.csv", "1,2");
  // The stored text is remembered to show that a file already encrypted is left as it is.
  // Encrypting it again would make it read back as cipher text.
  std::string encrypted = RawText("/UserJerseys.csv");
  holder->EncryptLocalData();
  EXPECT_EQ(RawText("/UserTeam.csv"), AES::Encrypt("1_1_1_1_1,2_2_2_2_2,3_3_3_3_3,4_4_4_4", MainGameDataHolder::aba()));
  EXPECT_EQ(RawText("/UserJerseys.csv"), encrypted);
}

TEST_F(SaveStoreTest, HashedPreferencesAndTheirDefaults) {
  EXPECT_EQ(Utility_PlayerPrefs::GetMD5EncryptedKey("USER TARGETED ADS"), Crypto::Md5Hex("USER TARGETED ADS"));
  EXPECT_EQ(Utility_PlayerPrefs::GetMD5EncryptedKey("USER TARGETED ADS").size(), 32u);
  // A name that was never stored gives a default for its kind, and for a bool that is 1, so an
  // unset flag reads as on.
  EXPECT_EQ(Utility_PlayerPrefs::loadStringMD5("never stored"), "New Player");
  EXPECT_EQ(Utility_PlayerPrefs::loadBoolMD5("never stored"), 1);
  EXPECT_EQ(Utility_PlayerPrefs::loadIntMD5("never stored"), 0);
  Utility_PlayerPrefs::SaveIntMD5("USER TARGETED ADS", 2);
  // The number is stored as it is under the MD5 of its name; the plain name stays unused.
  EXPECT_EQ(Preferences::GetInt(Crypto::Md5Hex("USER TARGETED ADS")), 2);
  EXPECT_FALSE(Preferences::HasKey("USER TARGETED ADS"));
  // Unscrambling with the same type has to undo scrambling for each of the 45 pairs, zero and a
  // negative value among them.
  for (int type = -1; type <= 7; ++type)
    for (int value : {0, 1, 17, 12345, -40})
      EXPECT_EQ(Utility_PlayerPrefs::UnscrambleInt(type, Utility_PlayerPrefs::ScrambleInt(type, value)), value)
          << type << " " << value;
}

}  // namespace
}  // namespace slamvik::testing
