#pragma once
// The whole profile in memory: the scalar record, the owned players, the unlocked items of
// every kind, the pack slots, the competition records and the data of the next match. The
// game-data holder owns the one instance for the run and replaces it whole on a reset or a
// restore. The operations here carry the profile's own rules (currencies, experience and the
// level-up loop, statistics, the day rules of free gifts and free draft points, the pack-slot
// limit, win counters); each currency or statistic change is written to "/UserProfile.json" at
// once and queued for the server backup through the holder. Without a holder the changes stay
// in memory.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/profile/basketball.h"
#include "src/profile/bundle.h"
#include "src/profile/kit.h"
#include "src/profile/tournament.h"
#include "src/profile/user_championship.h"
#include "src/profile/user_chest.h"
#include "src/profile/user_player.h"
#include "src/profile/user_profile.h"
#include "src/profile/user_season_pass.h"
#include "src/profile/user_team.h"
#include "src/profile/user_tournament.h"
#include "src/profile/xp_level.h"

namespace engine {
class Sprite;
}

namespace slamvik {

class OfflineProfileData final {
 public:
  enum class UserTargetedAdsStatus { PopupNotShown = 0, ConsentRevoked = 1, ConsentGiven = 2 };

  struct UserPlayerStatus {
    int Quantity = 0;
    int Level = 0;
  };

  static constexpr int MaxPackSlots = 4;
  static constexpr int TierCount = 10;
  // Claims of a day before the day rule blocks: free gifts 5, free draft points 3.
  static constexpr int FreeGiftClaimsPerDay = 5;
  static constexpr int FreeDraftPointsClaimsPerDay = 3;

  // ---- currencies (saved, OnCurrencyChanged) ----
  void AddCoins(int coins);
  void AddCash(int cash);
  // The free draft points of the day: records the claim (count and time, AwardedFreeDraftPoints),
  // then credits the points. Only the draft's free-points grant calls this.
  void AddDraftPoints(int points);
  // Credits draft points from any other source (packs, popups, gear) without using up a claim.
  void CreditDraftPoints(int points);
  // False, with the not-enough-funds popup on its coins (or cash) page, when the balance is
  // below the cost; a balance equal to the cost is enough. Draft points spend the balance
  // (totalDraftPoints) and show the coins page.
  bool TrySpendCoins(int cost);
  bool TrySpendCash(int cost);
  bool TrySpendDraftPoints(int draftPoints);

  // ---- experience ----
  // The XP of the catalogue row of the next level, or -1 (and maxLevelReached set) when there
  // is no such row.
  int NextXPLevel();
  // That row's XP minus the XP collected; -1 when there is no row.
  int XPRequiredToLevelUp();
  // Adds the XP, levels up as far as it reaches (one notification per level, in order) and
  // saves the record.
  void AddExperiece(int exp);
  void TryLevelUp();
  void LevelUp();

  // ---- statistics (saved, OnStatsChanged) ----
  void AddTotalShotsTaken(int shots);
  void AddTotalDunks(int dunks);
  void AddDunks(int dunks);
  void Add1v1GamesPlayed(int games);
  void Add2v2GamesPlayed(int games);
  void Add3v3GamesPlayed(int games);
  void AddBallSteal(int steals);
  void AddPointScored(int points);
  void AddGamesPlayed(int games);
  void AddGamesWon(int games);
  // Back to 0 when the dunk pack is claimed; saved without an event.
  void ResetDunks();

  // ---- day rules ----
  // Five free gifts, then none until a later calendar day; the first check on a later day
  // resets the count. A stored time that does not parse counts as a new day.
  bool FreeGiftAvailable();
  void AwardedFreeGift();
  // Three free draft-point awards a day, by the same rule (always available with the
  // holder's FORCE_DRAFT_AD_AVAILABLE).
  bool FreeDraftPointsAvailable();
  void AwardedFreeDraftPoints();

  // ---- pack slots ----
  // Puts a catalogue pack into the first empty slot, or a new slot while there are fewer than
  // four; false when all four hold packs. The holder then rewrites the slot files. A pack id the
  // catalogue does not know is refused (false, logged) and changes nothing.
  bool AddChest(int packId, bool starterPack);
  // Removes that very slot record; saves the profile record. False when it was not there.
  bool RemoveChest(const UserChest* userChest);

  // ---- win counters (the holder writes their files) ----
  void AddChampionshipWon(int id);
  void AddCupsWon(int id);
  void AddTournamentWon(int id);
  int CheckChampionshipWon(int id) const;
  int CheckCupsWon(int id) const;
  int CheckTournamentsWon(int id) const;

  // ---- other ----
  // The rating of the owned player with that id; 0 when not owned.
  int GetUserPlayerRating(int id) const;
  int GetUserPlayerRating(const Player& player) const { return GetUserPlayerRating(player.Id); }
  // The set stored under the tournament's Index, else its reward bundle's items, else empty.
  std::vector<BundleItem> GetTournamentRewards(const Tournament& tournament) const;
  void SetTournamentRewards(int index, std::vector<BundleItem> set);

  bool requiresSetup = true;
  std::unique_ptr<UserProfile> userProfile = std::make_unique<UserProfile>();
  // Owned players by catalogue id.
  std::map<int, std::shared_ptr<UserPlayer>> userPlayers;
  // Unlocked ids per kind, in the order they were unlocked, without repeats.
  std::vector<int> unlockedJerseys, unlockedPants, unlockedBoots, unlockedEmblems, unlockedKits, unlockedAccessories,
      unlockedBasketballs;
  // At most four; an entry whose PackId is 0 is an empty slot.
  std::vector<std::shared_ptr<UserChest>> userChests;
  std::vector<int> rewardChests;                             // reward packs waiting to be opened
  std::map<int, std::vector<BundleItem>> tournamentRewards;  // by tournament Index
  std::shared_ptr<UserTeam> userTeam;                        // empty until the starter team or the team file
  // The next match's opponent and ball, set by the matchmaking screen and the ball chooser;
  // not saved.
  std::shared_ptr<UserTeam> opponentUserTeam;
  std::string opponentUsername;
  std::string opponentFlagKey;
  std::shared_ptr<Basketball> matchBall;
  bool opponentBall = false;
  std::shared_ptr<Kit> userTeamKit;
  std::shared_ptr<UserTournament> userTournament;                  // empty when none is running
  std::unique_ptr<UserSeasonPass> userSeasonPass;                  // empty until the season-pass screen makes one
  std::map<int, int> userTournamentsWon;                           // tournament id to wins
  std::vector<int> TierWinnings = std::vector<int>(TierCount, 0);  // coins won per court tier
  bool maxLevelReached = false;
  std::unique_ptr<UserChampionship> userChampionship;  // empty when none is running
  std::map<int, int> championships;                    // championship id to wins
  std::map<int, int> cups;                             // cup id to wins
  std::shared_ptr<engine::Sprite> profileSprite;       // the social login's picture; not saved

 private:
  const XPLevel* NextLevelRow() const;
};

}  // namespace slamvik
