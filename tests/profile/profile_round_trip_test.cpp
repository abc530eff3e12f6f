/*
 * Proves that what the profile writes to disk is enough to rebuild it. One test fills the
 * collections, saves them, drops the runtime and starts a new holder, then compares a text
 * snapshot from before with one from after. The snapshot is built with the same writers as the
 * save files, and direct checks follow for details that loading has to restore or link up. The
 * other test makes two small changes and relies on those calls alone to save them.
 */
#include <gtest/gtest.h>

#include "src/profile/save_file_formats.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

// The three helpers go together: a collection set in Fill must also be written by SaveEverything
// and listed in Snapshot, or the round trip either fails or says nothing about it.
class ProfileRoundTripTest : public ProfileTest {
 protected:
  // Every collection of the profile filled with something a reader could get wrong.
  void Fill(MainGameDataHolder& holder) {
    OfflineProfileData& p = *holder.ProfileData;
    UserProfile& r = *p.userProfile;
    // Starting from a default record keeps values set during the holder's start out of the
    // comparison.
    r = UserProfile{};
    // The name carries a non-ASCII letter, a comma and quotation marks, which test both the
    // encoding and the escaping of the JSON text.
    r.userName = "Zoë, the \"Anvil\"";
    r.userLevel = 4;
    r.currentXP = 620;
    r.currentCoins = 1500;
    r.currentCash = 35;
    r.totalCoins = 9000;
    r.gamesPlayed = 12;
    r.gamesWon = 7;
    r.total2v2 = 3;
    r.targetedAds = 2;
    r.freeGiftLevel = 2;
    r.lastFreeGiftTime = "05/04/2026 08:15:00";
    r.purchasedBundles = "3:5";
    r.userStage = 7;
    r.userFlag = "new-zealand";
    r.goldenShotsAvailable = 4;
    r.totalDraftPoints = 12000;
    r.lastFreeDraftPointsTime = "05/03/2026 23:59:59";
    // The arguments after the record are the quantity and the training level, so player 1 is owned
    // 4 times at training level 3.
    p.userPlayers[1] = UserPlayer::CreateInstance(catalogue->GetPlayer(1), 4, 3);
    p.userPlayers[12] = UserPlayer::CreateInstance(catalogue->GetPlayer(12), 1, 1);
    p.unlockedJerseys = {1, 5};
    p.unlockedPants = {2};
    p.unlockedBoots = {0, 3};
    p.unlockedEmblems = {1, 2};
    p.unlockedKits = {2};
    p.unlockedAccessories = {1, 4};
    p.unlockedBasketballs = {1, 2};
    // The default slot in the middle has PackId 0. A loader that skipped empty slots would move
    // the third one forward and change the order.
    p.userChests = {UserChest::CreateUserChest(1, "05/04/2026 12:00:00"), std::make_shared<UserChest>(),
                    UserChest::CreateUserChest(3, "")};
    p.userChests[2]->StarterPack = true;
    p.rewardChests = {2, 2, 3};
    p.tournamentRewards = {{0, {BundleItem(7, 0, 500), BundleItem(6, 0, 20)}}, {2, {BundleItem(1, 14, 1)}}};
    p.userTeam = UserTeam::CreateUserTeam();
    // Slot sets no training level. After the load, player 1 must show 3 and player 12 must show 1,
    // taken from the owned players above.
    p.userTeam->playerOne = Slot(1, 5, 2, 3, 1, 4);
    p.userTeam->playerTwo = Slot(12, 1, 2, 0, 2, 1);
    p.userTeam->playerThree.Player = UserTeamPlayer::NoPlayer;
    p.userTeam->TeamJersey = 5;
    p.userTeam->TeamBasketball = 2;
    p.userTeam->UseTeamKit = 1;
    p.userTournament = UserTournament::CreateUserTournament("05/10/2026 20:00:00");
    p.userTournament->tournamentId = 3;
    p.userTournament->currentRound = 1;
    auto first = std::make_shared<RoundResult>();
    first->userWins = 4;
    first->roundStatus = RoundResult::RoundStatus::RewardCollected;
    first->opponentGamerTag = "Rival";
    first->opponentUserTeam = UserTeam::CreateUserTeam();
    first->opponentUserTeam->playerOne.Player = 12;
    // The second round has no opponent team, which checks that a missing team loads as null and
    // not as an empty team.
    p.userTournament->roundResults = {first, std::make_shared<RoundResult>()};
    p.userTournamentsWon = {{1, 2}};
    p.TierWinnings = {0, 100, 0, 0, 0, 0, 0, 0, 0, 5};
    p.userSeasonPass = std::make_unique<UserSeasonPass>();
    p.userSeasonPass->Points = 44;
    p.userSeasonPass->ExpiresAt = "06/01/2026";
    p.userChampionship = std::make_unique<UserChampionship>();
    p.userChampionship->ChampionshipId = 2;
    p.userChampionship->Active = true;
    p.userChampionship->ExpiresAt = "05/05/2026 10:00:00";
    p.userChampionship->Lives = 3;
    p.championships = {{2, 1}};
    p.cups = {{1, 3}, {2, 1}};
    holder.LoadNotifications();
    UserNotification n;
    n.Type = 1;
    n.Data = "4";
    n.CreatedAt = "05/04/2026";
    holder.AddNotification(n);
  }

  static void SaveEverything(MainGameDataHolder& holder) {
    holder.SaveAllData(false);
    holder.SaveUserChampionship(false);
    holder.SaveUserChampionshipResults();
    holder.SaveCupResults();
    holder.SaveSeasonPass(false);
    holder.SaveTournamentRewards();
  }

  // Everything that is stored, as text: what a faithful load gives back.
  static std::string Snapshot(MainGameDataHolder& holder) {
    namespace F = SaveFileFormats;
    const OfflineProfileData& p = *holder.ProfileData;
    std::string out = WriteJson(*p.userProfile) + "\n" + F::UserPlayersToText(p.userPlayers) + "\n";
    for (const auto* list : {&p.unlockedJerseys, &p.unlockedPants, &p.unlockedBoots, &p.unlockedEmblems,
                             &p.unlockedKits, &p.unlockedAccessories, &p.unlockedBasketballs, &p.rewardChests})
      out += F::IdListToText(*list) + "\n";
    for (const auto& chest : p.userChests) out += WriteJson(*chest) + "\n";
    out += F::UserTeamToString(*p.userTeam) + "\n" + F::UserTournamentToText(*p.userTournament) + "\n";
    out += F::WinCountsToText(p.userTournamentsWon) + F::WinCountsToText(p.championships) + F::WinCountsToText(p.cups) +
           "\n";
    out += F::TournamentRewardsToText(p.tournamentRewards) + "\n" + F::TierWinningsToText(p.TierWinnings) + "\n";
    out += WriteJson(*p.userSeasonPass) + "\n" + WriteJson(*p.userChampionship) + "\n";
    out += WriteJson(*holder.Notifications);
    return out;
  }
};

TEST_F(ProfileRoundTripTest, AWholeProfileSavedLoadsBackEqualInAFreshProcess) {
  MainGameDataHolder* before = StartedHolder();
  Fill(*before);
  SaveEverything(*before);
  std::string saved = Snapshot(*before);
  // The team is copied by value, and the snapshot is a string, because FreshRuntime destroys the
  // holder and everything it owns. After that, before must not be dereferenced.
  UserTeam savedTeam = *before->ProfileData->userTeam;
  // Reads the raw bytes of each file in the data folder, without decrypting, and looks for pieces
  // of the user's name and the opponent's tag. A new file that held either in plain text would
  // fail here too.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    std::string raw = AtomicFile::Read(entry.path()).value_or("");
    EXPECT_EQ(raw.find("Anvil"), std::string::npos) << entry.path() << " is not stored in the clear";
    EXPECT_EQ(raw.find("Rival"), std::string::npos) << entry.path();
  }

  FreshRuntime();
  EXPECT_EQ(MainGameDataHolder::Current(), nullptr);
  MainGameDataHolder* after = StartedHolder();
  ASSERT_NE(after, before);
  EXPECT_EQ(Snapshot(*after), saved);
  const OfflineProfileData& p = *after->ProfileData;
  EXPECT_EQ(p.userPlayers.at(1)->TrainingLevel, 3);
  EXPECT_GT(p.GetUserPlayerRating(1), 0) << "loaded players know their catalogue record";
  EXPECT_EQ(p.userTeam->playerTwo.TrainingLevel, 1);
  EXPECT_EQ(p.userTeam->playerOne.TrainingLevel, 3) << "training levels come from the owned players";
  ASSERT_NE(p.userTeam->playerOne.player, nullptr);
  EXPECT_EQ(p.userTeam->playerThree.Player, savedTeam.playerThree.Player);
  EXPECT_TRUE(p.userChests[2]->StarterPack);
  EXPECT_EQ(p.userChests[1]->PackId, 0) << "an empty slot keeps its place";
  ASSERT_NE(p.userTournament->roundResults[0]->opponentUserTeam, nullptr);
  EXPECT_EQ(p.userTournament->roundResults[1]->opponentUserTeam, nullptr);
  EXPECT_EQ(p.unlockedKits, std::vector<int>{2}) << "kits have their own file";
}

// Begins with a profile file already on disk, as for a returning user. Nothing here calls a save,
// so 250 coins and one game can only come back if AddCoins and AddGamesPlayed wrote the file
// themselves.
TEST_F(ProfileRoundTripTest, ASecondStartAfterACoinChangeSeesTheNewBalance) {
  WriteEncrypted("/UserProfile.json", WriteJson(UserProfile{}));
  MainGameDataHolder* holder = StartedHolder();
  holder->ProfileData->AddCoins(250);
  holder->ProfileData->AddGamesPlayed(1);
  FreshRuntime();
  MainGameDataHolder* again = StartedHolder();
  EXPECT_EQ(again->ProfileData->userProfile->currentCoins, 250);
  EXPECT_EQ(again->ProfileData->userProfile->gamesPlayed, 1);
}

}  // namespace
}  // namespace slamvik::testing
