/*
 * Exercises the profile's own rules on a blank record: money, statistics, XP, daily gifts, pack
 * slots and win counts. A test changes the record through the profile or its holder, then looks at
 * up to three places: the record in memory, the decrypted file on disk, and the holder's static
 * events. Reading the file back matters because the changes are expected to be saved by the call
 * that makes them, with no separate save step in the tests. The daily limits depend on the
 * fixture's clock, so those tests set the local time before they claim.
 */
#include "src/profile/offline_profile_data.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "src/menu/not_enough_funds_popup_controller.h"
#include "src/online/data_manager.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

// The holder is made but its first frame is not run, so no local load replaces the blank profile
// and each test starts from known values. The funds event is listened to from SetUp on, with the
// last requested page kept in cashPage.
class ProfileRecordTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    holder = NewHolder();
    profile = holder->ProfileData.get();
    record = profile->userProfile.get();
    fundsAsked = MainGameDataHolder::OnNotEnoughFunds.Subscribe([this](bool cash) {
      popupAsked = true;
      cashPage = cash;
    });
  }
  // Decrypts and parses the file afresh on each call, so a change that stayed in memory shows up
  // as a difference from record.
  UserProfile Stored() { return ReadJson<UserProfile>(ReadBack("/UserProfile.json")); }
  std::vector<std::string> StoredLevelUps() {
    std::vector<std::string> levels;
    auto stored = ReadJson<NotificationCollection>(ReadBack("/UserNotifications.json"));
    for (const auto& n : stored.UserNotifications)
      if (n.Type == static_cast<int>(UserNotification::NotificationType::UserLevelUp)) levels.push_back(n.Data);
    return levels;
  }
  void SetLocal(int year, int month, int day, int hour = 12) {
    clock->SetLocal(DateTime(year, month, day, hour, 0, 0));
  }

  // The holder owns the profile and the profile owns the record; these are plain pointers into
  // them, and hold only while the holder keeps the same ProfileData.
  MainGameDataHolder* holder = nullptr;
  OfflineProfileData* profile = nullptr;
  UserProfile* record = nullptr;
  // What the not-enough-funds popup was asked to show (tests/menu shows that it opens).
  ScopedConnection fundsAsked;
  bool popupAsked = false, cashPage = false;
};

TEST_F(ProfileRecordTest, ABlankProfileIsLevelOneAndEmpty) {
  // A default UserProfile has level 0, so the expected value is that default with only the level
  // raised to 1, and every field the record compares is covered at once.
  EXPECT_EQ(*record, [] {
    UserProfile blank;
    blank.userLevel = 1;
    return blank;
  }());
  EXPECT_TRUE(profile->requiresSetup);
  EXPECT_EQ(profile->TierWinnings, std::vector<int>(10, 0));
  EXPECT_TRUE(profile->userChests.empty());
  EXPECT_EQ(profile->userTeam, nullptr);
}

TEST_F(ProfileRecordTest, SpendingNeedsTheWholeCostAndOpensThePopupWhenShort) {
  int currencyEvents = 0;
  ScopedConnection c(MainGameDataHolder::OnCurrencyChanged.Subscribe([&] { ++currencyEvents; }));
  profile->AddCoins(100);
  EXPECT_EQ(record->totalCoins, 100);
  EXPECT_EQ(Stored().currentCoins, 100) << "written at once";
  EXPECT_TRUE(profile->TrySpendCoins(100));
  EXPECT_EQ(record->currentCoins, 0);
  EXPECT_EQ(record->totalCoins, 100) << "spending does not lower the total";

  profile->AddCoins(99);
  EXPECT_FALSE(profile->TrySpendCoins(100));
  EXPECT_EQ(record->currentCoins, 99);
  EXPECT_TRUE(popupAsked);
  EXPECT_FALSE(cashPage);

  profile->AddCash(5);
  EXPECT_FALSE(profile->TrySpendCash(6));
  EXPECT_TRUE(cashPage);

  // Draft points use the two counters the other way round from coins: totalDraftPoints is the
  // balance that spending lowers, and currentDraftPoints is the lifetime count. Crediting 500 sets
  // both to 500; spending 200 leaves 300 and 500, so asking for 301 is refused.
  profile->CreditDraftPoints(500);
  EXPECT_TRUE(profile->TrySpendDraftPoints(200));
  EXPECT_EQ(record->totalDraftPoints, 300);
  EXPECT_EQ(record->currentDraftPoints, 500) << "the lifetime count is untouched";
  EXPECT_FALSE(profile->TrySpendDraftPoints(301));
  EXPECT_FALSE(cashPage) << "draft points show the coins page";
  // Six changes went through: coins added twice and spent once, cash added once, draft points
  // credited once and spent once. The three refused purchases raise no currency event.
  EXPECT_EQ(currencyEvents, 6);
}

TEST_F(ProfileRecordTest, StatisticsAreWrittenAndAnnouncedEachTime) {
  int statEvents = 0;
  ScopedConnection c(MainGameDataHolder::OnStatsChanged.Subscribe([&] { ++statEvents; }));
  profile->AddGamesPlayed(1);
  profile->AddGamesWon(1);
  profile->AddPointScored(21);
  profile->AddBallSteal(2);
  profile->AddDunks(3);
  profile->AddTotalDunks(3);
  profile->AddTotalShotsTaken(9);
  profile->Add1v1GamesPlayed(1);
  profile->Add2v2GamesPlayed(1);
  profile->Add3v3GamesPlayed(1);
  EXPECT_EQ(statEvents, 10);
  UserProfile stored = Stored();
  EXPECT_EQ(stored.totalPoints, 21);
  EXPECT_EQ(stored.totalShotsTaken, 9);
  EXPECT_EQ(stored.total3v3, 1);
  profile->ResetDunks();
  EXPECT_EQ(Stored().currentDunks, 0);
  EXPECT_EQ(statEvents, 10) << "the dunk reset is saved without an event";
}

TEST_F(ProfileRecordTest, OneGainCanCrossTwoLevelsWithANotificationForEach) {
  UseThreeLevels();
  // Levels are reached by comparing running XP with each level's threshold: 90 + 200 = 290 passes
  // both 100 and 250, so one call goes from level 1 to level 3 and stores two notifications in
  // rising order.
  record->currentXP = 90;
  profile->AddExperiece(200);
  EXPECT_EQ(record->userLevel, 3);
  EXPECT_EQ(record->currentXP, 290) << "XP is not reset at a level-up";
  EXPECT_EQ(StoredLevelUps(), (std::vector<std::string>{"2", "3"}));
  UserProfile stored = Stored();
  EXPECT_EQ(stored.userLevel, 3);
  EXPECT_EQ(stored.currentXP, 290);

  // At the last level XP still grows, 290 + 1000 = 1290, but there is no further threshold, so
  // both level queries answer -1 instead of a level or an amount.
  profile->AddExperiece(1000);
  EXPECT_EQ(record->userLevel, 3) << "no row for level 4";
  EXPECT_EQ(profile->NextXPLevel(), -1);
  EXPECT_EQ(profile->XPRequiredToLevelUp(), -1);
  EXPECT_TRUE(profile->maxLevelReached);
  EXPECT_EQ(Stored().currentXP, 1290) << "XP without a level-up is kept too";
}

TEST_F(ProfileRecordTest, LevelUpsKeepServerNotificationsMergedInMemory) {
  UseThreeLevels();
  holder->LoadNotifications();
  auto fromServer = std::make_shared<UserNotification>();
  fromServer->Type = static_cast<int>(UserNotification::NotificationType::LeaderboardReward);
  fromServer->Data = "reward";
  DataManager::OnUserNotificationsReceived.Raise({fromServer});
  ASSERT_EQ(holder->Notifications->UserNotifications.size(), 1u);

  int updates = 0;
  ScopedConnection c(MainGameDataHolder::OnNotificationsUpdated.Subscribe([&] { ++updates; }));
  profile->AddExperiece(10);  // no level reached: the server's notification must stay
  ASSERT_EQ(holder->Notifications->UserNotifications.size(), 1u);
  EXPECT_EQ(updates, 1);
  // XP goes from 10 to 110 and passes 100, so the level-up for "2" is appended after the server's
  // entry. The file must then hold both, since writing the level-up alone would lose the merged
  // one at the next load.
  profile->AddExperiece(100);
  const auto& list = holder->Notifications->UserNotifications;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Data, "reward");
  EXPECT_EQ(list[1].Data, "2");
  EXPECT_EQ(ReadJson<NotificationCollection>(ReadBack("/UserNotifications.json")).UserNotifications.size(), 2u);
}

TEST_F(ProfileRecordTest, FiveFreeGiftsADayThenTheNextCalendarDay) {
  SetLocal(2026, 12, 31, 9);
  EXPECT_TRUE(profile->FreeGiftAvailable()) << "never claimed";
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(profile->FreeGiftAvailable());
    profile->AwardedFreeGift();
  }
  EXPECT_EQ(Stored().freeGiftLevel, 5);
  EXPECT_FALSE(profile->FreeGiftAvailable());
  SetLocal(2026, 12, 31, 23);
  EXPECT_FALSE(profile->FreeGiftAvailable()) << "the rest of the fifth claim's day";
  // The block is by calendar date, not by 24 hours: the fifth claim was at 9:00 on the last day of
  // the year, and midnight 15 hours later opens the gifts again. The query itself does the reset,
  // so it also zeroes the level and clears the stored time.
  SetLocal(2027, 1, 1, 0);
  EXPECT_TRUE(profile->FreeGiftAvailable()) << "a new day, across a new year";
  EXPECT_EQ(record->freeGiftLevel, 0);
  EXPECT_EQ(Stored().lastFreeGiftTime, "");

  // The count is reset only once it has reached five. Three claims carry over into the next day,
  // so two more make five there, and the block then runs from the date of that fifth claim.
  for (int k = 0; k < 3; ++k) profile->AwardedFreeGift();
  SetLocal(2027, 1, 2);
  EXPECT_TRUE(profile->FreeGiftAvailable());
  profile->AwardedFreeGift();
  profile->AwardedFreeGift();
  EXPECT_FALSE(profile->FreeGiftAvailable()) << "three one day and two the next block until the day after";
  SetLocal(2027, 1, 3);
  EXPECT_TRUE(profile->FreeGiftAvailable());

  record->freeGiftLevel = 5;
  record->lastFreeGiftTime = "not a time";
  EXPECT_TRUE(profile->FreeGiftAvailable()) << "an unreadable time counts as a new day";
  EXPECT_EQ(record->freeGiftLevel, 0);
}

// Two routes add draft points: the holder's AddDraftPoints only credits them, while the profile's
// own also counts a free claim and stamps its time. A reward sent down the second route would use
// up one of the three daily claims. The lifetime count takes both, 12000 + 3 * 1000 = 15000.
TEST_F(ProfileRecordTest, OnlyTheFreeClaimUsesUpTheDaysFreeDraftPoints) {
  SetLocal(2026, 5, 4);
  holder->AddDraftPoints(0);      // a pack popup closing
  holder->AddDraftPoints(12000);  // a pack reward
  EXPECT_EQ(record->freeDraftPointsLevel, 0);
  EXPECT_EQ(record->lastFreeDraftPointsTime, "");
  EXPECT_EQ(record->totalDraftPoints, 12000);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(profile->FreeDraftPointsAvailable());
    profile->AddDraftPoints(1000);  // the draft's free claim
  }
  EXPECT_EQ(record->freeDraftPointsLevel, 3);
  EXPECT_EQ(Stored().lastFreeDraftPointsTime, "05/04/2026 12:00:00");
  EXPECT_EQ(Stored().currentDraftPoints, 15000);
  EXPECT_FALSE(profile->FreeDraftPointsAvailable());
  holder->FORCE_DRAFT_AD_AVAILABLE = true;
  EXPECT_TRUE(profile->FreeDraftPointsAvailable());
}

TEST_F(ProfileRecordTest, PacksFillTheFirstFreeSlotUpToFour) {
  Log::SetEchoToStderr(false);
  int chestEvents = 0;
  ScopedConnection c(MainGameDataHolder::OnUserChestsUpdated.Subscribe([&] { ++chestEvents; }));
  EXPECT_TRUE(profile->AddChest(1, false));
  EXPECT_TRUE(profile->AddChest(2, true));
  ASSERT_EQ(profile->userChests.size(), 2u);
  EXPECT_TRUE(profile->userChests[1]->StarterPack);
  // PackId 0 marks an empty slot. Clearing slot 0 by hand lets the next pack go there rather than
  // to the end, so the list stays at two until two more packs fill it to four.
  profile->userChests[0]->PackId = 0;
  EXPECT_TRUE(profile->AddChest(3, false));
  EXPECT_EQ(profile->userChests[0]->PackId, 3) << "an empty slot is filled first";
  EXPECT_TRUE(profile->AddChest(1, false));
  EXPECT_TRUE(holder->AddUserChest(1, false));
  EXPECT_EQ(profile->userChests.size(), 4u);
  int before = chestEvents;
  EXPECT_FALSE(profile->AddChest(2, false));
  EXPECT_EQ(chestEvents, before + 1) << "four full slots still rewrite the slot files";
  EXPECT_FALSE(holder->AddUserChest(2, false));
  EXPECT_FALSE(profile->AddChest(999, false)) << "a pack the catalogue lacks is refused";
  EXPECT_EQ(ReadJson<UserChest>(ReadBack("/Chest4.json")).PackId, 1);

  const UserChest* second = profile->userChests[1].get();
  EXPECT_TRUE(profile->RemoveChest(second));
  EXPECT_FALSE(profile->RemoveChest(second));
  EXPECT_EQ(profile->userChests.size(), 3u);
}

TEST_F(ProfileRecordTest, WinCountersAndTournamentRewards) {
  profile->AddTournamentWon(4);
  profile->AddTournamentWon(4);
  profile->AddCupsWon(2);
  EXPECT_EQ(profile->CheckTournamentsWon(4), 2);
  EXPECT_EQ(profile->CheckCupsWon(2), 1);
  EXPECT_EQ(profile->CheckChampionshipWon(1), 0);

  Tournament t;
  t.Index = 2;
  EXPECT_TRUE(profile->GetTournamentRewards(t).empty());
  t.rewardBundle = std::make_shared<Bundle>();
  t.rewardBundle->Items = {BundleItem(7, 0, 100)};
  EXPECT_EQ(profile->GetTournamentRewards(t).at(0).ItemQuantity, 100);
  // Rewards set for a tournament's index take the place of its bundle: index 2 now gives the
  // quantity 5, not the bundle's 100. With neither present the result is an empty list.
  profile->SetTournamentRewards(2, {BundleItem(6, 0, 5)});
  EXPECT_EQ(profile->GetTournamentRewards(t).at(0).ItemQuantity, 5);
}

}  // namespace
}  // namespace slamvik::testing
