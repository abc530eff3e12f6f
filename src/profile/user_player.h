#pragma once
// A player the user owns: which catalogue player, its training level (1 to 10), the cards
// held and the cards the next level needs, and its four stats at its level. Catalogue players
// carry their stats at level 10; lower levels take off the upgrade table's increases of every
// level above. The profile holds these records by player id and shares them with the screens.
//
// An owned player's rating rounds up (Maths::CeilToInt); the catalogue's own rating of a
// player rounds half to even (Player::GetAverageStats).

#include <memory>

#include "src/profile/player.h"

namespace slamvik {

class ItemCollection;

class UserPlayer final {
 public:
  struct Stats {
    int Speed = 0;
    int Jumping = 0;
    int Handling = 0;
    int Shooting = 0;
  };

  static constexpr int TopTrainingLevel = 10;

  // A new record filled by Init.
  static std::shared_ptr<UserPlayer> CreateInstance(std::shared_ptr<::slamvik::Player> player, int quantity,
                                                    int trainingLevel);

  void Init(std::shared_ptr<::slamvik::Player> player, int quantity, int trainingLevel);
  // By catalogue id; false (nothing changed) when the catalogue has no such player.
  bool Init(int player, int quantity, int trainingLevel);
  // Derives the stats at `level` and sets TrainingLevel to it; without a resolved player only
  // the level changes.
  void SetStats(int level);
  // Resolves the player by id when needed, then SetStats(level); nothing for an unknown id.
  void Initialize(int level);
  // SetStats(TrainingLevel), then the rounded-up rating; 0 without a catalogue player.
  int GetAverageStats();
  // Upgrades through the game-data holder (with cards and coins, or coins only), then takes
  // the next level's card count and the new stats. False, and nothing changed here, when the
  // holder refuses or is absent.
  bool Upgrade();
  bool ForceUpgrade();

  // The rating of a catalogue player at a training level; 0 for an unknown id.
  static int CalcuteRating(int playerId, int level);
  static int CalcuteRating(const ItemCollection& catalogue, int playerId, int level);
  // The four stats of `player` at `level`; `upgradeQuantity`, when given, takes the card
  // count of each row passed, so it ends with the count of level + 1 (left alone at level 10).
  static Stats StatsAtLevel(const ItemCollection& catalogue, const ::slamvik::Player& player, int level,
                            int* upgradeQuantity);
  static int Rating(const Stats& stats);

  int Player = 0;  // catalogue id, the profile's key
  std::shared_ptr<::slamvik::Player> player;
  int TrainingLevel = 1;
  int Quantity = 0;
  int UpgradeQuantity = 0;
  int Speed = 0;
  int Jumping = 0;
  int Handling = 0;
  int Shooting = 0;

 private:
  bool AfterUpgrade(bool upgraded);
  int NextLevelQuantity() const;
};

}  // namespace slamvik
