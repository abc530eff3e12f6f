#pragma once
// A side of a match: three player slots, each with its own items and training level, a team
// kit (jersey, pants, boots, emblem), a team basketball and whether the side wears its kit.
// The same record serves for the user's team, the next opponent and tournament opponents.
//
// Slot numbers: 2 is the third slot, 1 the second, any other number the first. Matches use
// the first players-per-team slots. Ids that are not in the catalogue resolve to nothing.

#include <array>
#include <memory>
#include <vector>

#include "src/profile/basketball.h"
#include "src/profile/user_team_player.h"

namespace slamvik {

class UserTeam final {
 public:
  // ---- creation ----
  static std::shared_ptr<UserTeam> CreateUserTeam();
  // A new user's team; the holder stores and saves it. Grants the starter items.
  static std::shared_ptr<UserTeam> CreateStarterTeam();
  static std::shared_ptr<UserTeam> CreateRandomUserTeam();
  void AssignStarterTeam();
  void RandomizeTeam();
  void RandomizePlayer(UserTeamPlayer& slot);
  void RandomizeTeamKit();
  // Makes this team an opponent for `userTeam`: players of similar rating from the opponent
  // search, a random kit worn as a kit.
  void SelectMatchedTeam(const UserTeam& userTeam);
  // A random catalogue player near `player`'s catalogue rating, or nothing. heightBuffer is
  // not used.
  static std::shared_ptr<::slamvik::Player> RandomWeightedPlayer(const ::slamvik::Player& player,
                                                                 std::vector<int>& exclude, int ratingBuffer,
                                                                 int heightBuffer, float outlierChance);

  // ---- reading ----
  UserTeamPlayer& GetTeamPlayer(int slot);
  const UserTeamPlayer& GetTeamPlayer(int slot) const;
  // The first slot whose resolved player is that very record, or nothing.
  UserTeamPlayer* GetTeamPlayer(const ::slamvik::Player* player);
  // 0, 1 or 2 for the first slot holding the player's id; -1 when none.
  int GetPlayerIndex(const ::slamvik::Player* player) const;
  std::array<int, 3> GetPlayerIds() const;
  std::array<std::shared_ptr<::slamvik::Player>, 3> GetPlayers() const;
  bool CheckTeamPlayer(const ::slamvik::Player* player) const;
  bool CheckTeamPlayer(int playerId) const;
  // Among the first playerPerTeam slots: 1 checks the first, 2 the first two, else all three.
  bool CheckTeamPlayer(const ::slamvik::Player* player, int playerPerTeam) const;
  bool CheckTeamPlayer(int playerId, int playerPerTeam) const;
  // The mean rating of the first numOfPlayers slots, halves to even; 0 outside 1..3. With
  // `user` the owned players' training levels count and players not owned add 0.
  int GetTeamRating(int numOfPlayers, bool user) const;
  // The mean height in inches of the first numOfPlayers slots, halves to even; 0 outside 1..3.
  int GetTeamHeight(int numOfPlayers) const;
  static bool Compare(const UserTeam& a, const UserTeam& b);

  // ---- editing ----
  void ChangePlayer(int slot, std::shared_ptr<::slamvik::Player> record);
  void ChangeJersey(int slot, std::shared_ptr<::slamvik::Jersey> record);
  void ChangePants(int slot, std::shared_ptr<::slamvik::Pants> record);
  void ChangeBoots(int slot, std::shared_ptr<::slamvik::Boots> record);
  void ChangeEmblem(int slot, std::shared_ptr<::slamvik::Emblem> record);
  void ChangeAccessorySet(int slot, std::shared_ptr<::slamvik::AccessorySet> record);
  void ChangeTeamJersey(std::shared_ptr<::slamvik::Jersey> record);
  void ChangeTeamPants(std::shared_ptr<::slamvik::Pants> record);
  void ChangeTeamBoots(std::shared_ptr<::slamvik::Boots> record);
  void ChangeTeamEmblem(std::shared_ptr<::slamvik::Emblem> record);
  void ChangeTeamBasketball(std::shared_ptr<Basketball> record);
  // Slots 0 to 2 exchange everything; equal numbers change nothing.
  void SwapTeamPlayers(int first, int second);
  // Resolves every slot and the team jersey, pants, emblem and ball (not the team boots).
  void AssignAllItems();
  void AssignPlayerItems(UserTeamPlayer& slot);
  // Slots whose player the profile owns take the owned player's training level.
  void SetUserTeamTrainingLevels();

  UserTeamPlayer playerOne, playerTwo, playerThree;
  int TeamJersey = 0;
  int TeamPants = 0;
  int TeamBoots = 0;
  int TeamEmblem = 0;
  int TeamBasketball = 0;
  std::shared_ptr<Jersey> teamJersey;
  std::shared_ptr<Pants> teamPants;
  std::shared_ptr<Boots> teamBoots;
  std::shared_ptr<Emblem> teamEmblem;
  std::shared_ptr<Basketball> teamBasketball;
  int UseTeamKit = 0;  // 1: the side wears its team kit

 private:
  std::array<UserTeamPlayer*, 3> Slots() { return {&playerOne, &playerTwo, &playerThree}; }
  std::array<const UserTeamPlayer*, 3> Slots() const { return {&playerOne, &playerTwo, &playerThree}; }
};

}  // namespace slamvik
