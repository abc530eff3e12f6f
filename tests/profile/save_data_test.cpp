/*
 * Checks the backup text of a profile: its exact layout, its way back into a profile, and its
 * compressed form. The text has a profile, an unlocks and a team section, parted by SectionMark,
 * with commas between fields and colons inside some of them. Reading fills a new profile through
 * an out parameter and reports success separately, so the tests look at both. Older layouts are
 * made by cutting or rewriting a freshly written text.
 */
#include "src/profile/save_data.h"

#include <gtest/gtest.h>

#include "src/profile/save_file_formats.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

class BackupTextTest : public ProfileTest {
 protected:
  // The section is fetched with at, so a text with too few sections throws and fails the test
  // rather than reading past the end.
  static std::vector<std::string> Fields(const std::string& text, size_t section) {
    auto sections = SaveFileFormats::Split(text, SaveData::SectionMark);
    return SaveFileFormats::Split(sections.at(section), ",");
  }
  // A team is needed for a valid text: without one the third section is empty and the validity
  // check refuses it.
  static OfflineProfileData WithTeam() {
    OfflineProfileData p;
    p.userTeam = UserTeam::CreateUserTeam();
    p.userTeam->playerOne.Player = 1;
    return p;
  }
};

TEST_F(BackupTextTest, ItsLayoutIsThreeSectionsOfFixedFields) {
  OfflineProfileData p = WithTeam();
  p.userProfile->userName = "A,b\u00a7c:d|e#f;g";
  p.userProfile->userFlag = "no-such-country";
  p.userChests = {UserChest::CreateUserChest(2, "t1"), UserChest::CreateUserChest(2, "t2"),
                  UserChest::CreateUserChest(4, "t4")};
  std::string text = SaveData::ProfileDataToCSV(p);
  EXPECT_EQ(SaveFileFormats::Split(text, SaveData::SectionMark).size(), 3u);
  auto profile = Fields(text, 0);
  ASSERT_EQ(profile.size(), 30u);
  EXPECT_EQ(profile[0], "Abcdefg") << "separators leave the name";
  EXPECT_EQ(profile[23], "-1") << "a flag outside the country list";
  auto unlocks = Fields(text, 1);
  ASSERT_EQ(unlocks.size(), 14u);
  EXPECT_EQ(unlocks[1], "1:");
  // A slot field is the pack id and a colon, then each slot's unlock time followed by a colon. Two
  // pack-2 slots give "2:t1:t2:", and a kind with no slots is just its mark.
  EXPECT_EQ(unlocks[2], "2:t1:t2:");
  EXPECT_EQ(unlocks[3], "3:") << "pack 4 is not part of the text";
  EXPECT_EQ(Fields(text, 2).size(), 14u);
  EXPECT_TRUE(SaveData::CheckDataValidity(text));

  std::unique_ptr<OfflineProfileData> back;
  ASSERT_TRUE(SaveData::ProfileDataFromCSV(text, back));
  // The country is stored as an index, so an unknown flag written as -1 cannot be recovered and
  // comes back as the default country.
  EXPECT_EQ(back->userProfile->userFlag, "united-states-of-america");
  EXPECT_EQ(back->userChests.size(), 2u);

  OfflineProfileData noTeam;
  EXPECT_FALSE(SaveData::CheckDataValidity(SaveData::ProfileDataToCSV(noTeam))) << "an empty team section";
}

TEST_F(BackupTextTest, ARestoreReadsWhatWasWrittenAndOlderForms) {
  OfflineProfileData p = WithTeam();
  UserProfile& r = *p.userProfile;
  r.userName = "Ann";
  r.userLevel = 6;
  r.currentCoins = 700;
  r.userFlag = "new-zealand";
  r.goldenShotsAvailable = 3;
  r.totalDraftPoints = 900;
  r.lastFreeDraftPointsTime = "05/04/2026 12:00:00";
  p.userPlayers[12] = UserPlayer::CreateInstance(catalogue->GetPlayer(12), 5, 2);
  p.unlockedKits = {2};
  p.userTournamentsWon = {{3, 1}};
  p.TierWinnings[4] = 80;
  p.unlockedBasketballs = {1, 2};
  p.userTeam->TeamBasketball = 2;
  p.userTeam->playerOne.Boots = 3;
  std::string text = SaveData::ProfileDataToCSV(p);

  std::unique_ptr<OfflineProfileData> back;
  ASSERT_TRUE(SaveData::ProfileDataFromCSV(text, back));
  EXPECT_EQ(*back->userProfile, r);
  EXPECT_EQ(back->userPlayers.at(12)->Quantity, 5);
  EXPECT_EQ(back->userPlayers.at(12)->TrainingLevel, 2);
  EXPECT_EQ(back->unlockedKits, std::vector<int>{2});
  EXPECT_EQ(back->CheckTournamentsWon(3), 1);
  EXPECT_EQ(back->TierWinnings[4], 80);
  EXPECT_EQ(back->unlockedBasketballs, (std::vector<int>{1, 2}));
  EXPECT_EQ(back->userTeam->TeamBasketball, 2);
  EXPECT_EQ(back->userTeam->playerOne.Boots, 3);

  std::string old = text;
  // The loop ends because the replacement does not contain the mark. A hash can serve as a
  // separator here because it is one of the characters removed from names when the text is
  // written.
  for (size_t at; (at = old.find(SaveData::SectionMark)) != std::string::npos;)
    old.replace(at, SaveData::SectionMark.size(), "#");
  ASSERT_TRUE(SaveData::CheckDataValidity(old));
  ASSERT_TRUE(SaveData::ProfileDataFromCSV(old, back)) << "sections separated by #";
  EXPECT_EQ(back->userProfile->userName, "Ann");

  auto sections = SaveFileFormats::Split(text, SaveData::SectionMark);
  auto profile = SaveFileFormats::Split(sections[0], ",");
  std::string oldest;
  // Keeps fields 0 to 23, ending with the flag, and drops the last six of the 30. The reader must
  // accept the shorter section and leave the fields it lacks at zero.
  for (size_t k = 0; k < 24; ++k) oldest += (k ? "," : "") + profile[k];
  ASSERT_TRUE(SaveData::ProfileDataFromCSV(oldest + "\u00a7" + sections[1] + "\u00a7" + sections[2], back));
  EXPECT_EQ(back->userProfile->currentCoins, 700);
  EXPECT_EQ(back->userProfile->userFlag, "new-zealand");
  EXPECT_EQ(back->userProfile->goldenShotsAvailable, 0) << "the oldest form has no shots or draft points";
  EXPECT_EQ(back->userProfile->totalDraftPoints, 0);
}

TEST_F(BackupTextTest, ADamagedOrShortCopyDoesNotRead) {
  Log::SetEchoToStderr(false);
  std::unique_ptr<OfflineProfileData> back;
  std::string good = SaveData::ProfileDataToCSV(WithTeam());
  EXPECT_FALSE(SaveData::ProfileDataFromCSV("", back));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->userProfile->userLevel, 0) << "whatever the outcome, a new record at zero";
  EXPECT_FALSE(SaveData::ProfileDataFromCSV("a,b\u00a7c", back));
  std::string damaged = good;
  // Turns the first field that is exactly 1 into a word. The number of sections and fields stays
  // the same, so only the reading of a number can make this fail.
  damaged.replace(damaged.find(",1,"), 3, ",one,");
  EXPECT_FALSE(SaveData::ProfileDataFromCSV(damaged, back));
}

// Unlock times contain colons themselves, the same character that ends a slot, so the reader has
// to recognise a whole time before it splits. An empty piece is a slot that has not started, and a
// piece that is not a time also becomes one.
TEST_F(BackupTextTest, PackSlotsComeBackAsWrittenAndNeverMoreThanFour) {
  Log::SetEchoToStderr(false);
  const std::string t1 = "05/04/2026 12:00:00", t2 = "12/31/2026 23:59:59";
  struct Case {
    const char* name;
    std::string slots1, slots2, slots3;  // the unlocks fields 1 to 3
    std::vector<std::pair<int, std::string>> restored;
  } cases[] = {
      {"none", "1:", "2:", "3:", {}},
      {"two pack-2 slots with real times", "1:", "2:" + t1 + ":" + t2 + ":", "3:", {{2, t1}, {2, t2}}},
      {"unstarted", "1::", "2:", "3:" + t1 + "::", {{1, ""}, {3, t1}, {3, ""}}},
      {"six in the text gives four", "1::::", "2:" + t1 + ":" + t2 + ":", "3::", {{1, ""}, {1, ""}, {1, ""}, {2, t1}}},
      {"a stray piece", "1:x:" + t1 + ":", "2:" + t2 + ":7:", "3:", {{1, ""}, {1, t1}, {2, t2}, {2, ""}}},
      {"another kind's mark", "2:" + t1 + ":", "2:", "3:", {}},
  };
  std::string good = SaveData::ProfileDataToCSV(WithTeam());
  auto sections = SaveFileFormats::Split(good, SaveData::SectionMark);
  for (const Case& c : cases) {
    // Only fields 1 to 3 are replaced in a text that is otherwise valid, so a difference in the
    // result comes from the slots alone.
    auto unlocks = SaveFileFormats::Split(sections[1], ",");
    unlocks[1] = c.slots1;
    unlocks[2] = c.slots2;
    unlocks[3] = c.slots3;
    std::string section;
    for (size_t k = 0; k < unlocks.size(); ++k) section += (k ? "," : "") + unlocks[k];
    std::string text =
        sections[0] + std::string(SaveData::SectionMark) + section + std::string(SaveData::SectionMark) + sections[2];
    std::unique_ptr<OfflineProfileData> back;
    ASSERT_TRUE(SaveData::ProfileDataFromCSV(text, back)) << c.name;
    std::vector<std::pair<int, std::string>> restored;
    for (const auto& slot : back->userChests) {
      restored.emplace_back(slot->PackId, slot->UnlocksAt);
      // Unlocking is not in the text; it has to follow from whether a time was read.
      EXPECT_EQ(slot->Unlocking, !slot->UnlocksAt.empty()) << c.name;
    }
    EXPECT_EQ(restored, c.restored) << c.name;
  }

  OfflineProfileData p = WithTeam();
  // Written as pack 3, 1, 3 and restored as 1, 3, 3, since the text has one field per pack. Within
  // a pack the written order holds, so t2 still comes before t1.
  p.userChests = {UserChest::CreateUserChest(3, t2), UserChest::CreateUserChest(1, ""),
                  UserChest::CreateUserChest(3, t1)};
  std::unique_ptr<OfflineProfileData> back;
  ASSERT_TRUE(SaveData::ProfileDataFromCSV(SaveData::ProfileDataToCSV(p), back));
  ASSERT_EQ(back->userChests.size(), 3u) << "written slots come back, grouped by pack";
  EXPECT_EQ(back->userChests[0]->UnlocksAt, "");
  EXPECT_EQ(back->userChests[1]->UnlocksAt, t2);
  EXPECT_EQ(back->userChests[2]->UnlocksAt, t1);
}

TEST_F(BackupTextTest, TheCompressedTextInflatesToTheSameBytes) {
  Log::SetEchoToStderr(false);
  std::string text = SaveData::ProfileDataToCSV(WithTeam());
  auto compressed = SaveData::CompressDataString(text);
  ASSERT_TRUE(compressed);
  // Compressing also writes the file, and the bytes returned must be the same as those stored.
  EXPECT_EQ(RawText(SaveData::CompressedFileName), TextOf(*compressed));
  EXPECT_EQ(SaveData::DeCompressDataToString(*compressed), text) << "the section marks survive";
  Bytes damaged = *compressed;
  // Half of the stream still starts correctly but has no end, so inflating must report failure and
  // not return the part it managed to read.
  damaged.resize(damaged.size() / 2);
  EXPECT_FALSE(SaveData::DeCompressDataToString(damaged)) << "a failure gives nothing";
  EXPECT_FALSE(SaveData::DeCompressDataToString(BytesOf("not zlib")));
  SaveData::GetDataString();  // reads both files when they exist and keeps nothing
}

}  // namespace
}  // namespace slamvik::testing
