/*
 * Derives a player's stats by walking down the upgrade table from the catalogue values, and keeps
 * an owned record's level, card counts and stats in step. StatsAtLevel does the arithmetic both
 * for owned records, through SetStats, and for plain catalogue queries, through CalcuteRating.
 * Filling a record and upgrading it both take the next level's card count first and then call
 * SetStats. Stats can be derived only once the catalogue player is resolved.
 */
#include "src/profile/user_player.h"

#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/maths.h"

namespace slamvik {

std::shared_ptr<UserPlayer> UserPlayer::CreateInstance(std::shared_ptr<::slamvik::Player> player, int quantity,
                                                       int trainingLevel) {
  auto record = std::make_shared<UserPlayer>();
  record->Init(std::move(player), quantity, trainingLevel);
  return record;
}

void UserPlayer::Init(std::shared_ptr<::slamvik::Player> p, int quantity, int trainingLevel) {
  player = std::move(p);
  Player = player ? player->Id : 0;
  TrainingLevel = trainingLevel;
  Quantity = quantity;
  // Must run after TrainingLevel is set and before SetStats: at level 10 SetStats leaves
  // UpgradeQuantity alone, so this call is what replaces an old count.
  UpgradeQuantity = NextLevelQuantity();
  SetStats(trainingLevel);
}

bool UserPlayer::Init(int id, int quantity, int trainingLevel) {
  auto found = ItemCollection::Current()->GetPlayer(id);
  if (!found) return false;
  Init(found, quantity, trainingLevel);
  return true;
}

UserPlayer::Stats UserPlayer::StatsAtLevel(const ItemCollection& catalogue, const ::slamvik::Player& p, int level,
                                           int* upgradeQuantity) {
  Stats s{p.Speed, p.Jumping, p.Handling, p.Shooting};
  // At level 8 the loop takes off rows 10 and 9: increases of 3 and 2 turn a Speed of 80 into 75,
  // and the last count written is row 9's. A missing row lowers nothing.
  for (int i = TopTrainingLevel; i > level; --i) {
    const ItemUpgradeData* row = catalogue.GetUpgradeData(p.Rarity, i);
    if (!row) continue;
    s.Speed -= row->StatsIncrease;
    s.Jumping -= row->StatsIncrease;
    s.Handling -= row->StatsIncrease;
    s.Shooting -= row->StatsIncrease;
    if (upgradeQuantity) *upgradeQuantity = row->Quantity;
  }
  return s;
}

int UserPlayer::Rating(const Stats& s) {
  double sum = static_cast<double>(s.Speed) + s.Jumping + s.Handling + s.Shooting;
  // Stats of 70, 71, 72 and 72 sum to 285, and 71.25 rounds up to 72.
  return Maths::CeilToInt(sum * 0.25);
}

void UserPlayer::SetStats(int level) {
  TrainingLevel = level;
  if (!player) return;
  Stats s = StatsAtLevel(*ItemCollection::Current(), *player, level, &UpgradeQuantity);
  Speed = s.Speed;
  Jumping = s.Jumping;
  Handling = s.Handling;
  Shooting = s.Shooting;
}

void UserPlayer::Initialize(int level) {
  if (!player) player = ItemCollection::Current()->GetPlayer(Player);
  if (player) SetStats(level);
}

int UserPlayer::GetAverageStats() {
  if (!player) return 0;
  SetStats(TrainingLevel);
  return Rating({Speed, Jumping, Handling, Shooting});
}

int UserPlayer::CalcuteRating(int playerId, int level) {
  return CalcuteRating(*ItemCollection::Current(), playerId, level);
}

int UserPlayer::CalcuteRating(const ItemCollection& catalogue, int playerId, int level) {
  auto p = catalogue.GetPlayer(playerId);
  if (!p) return 0;
  return Rating(StatsAtLevel(catalogue, *p, level, nullptr));
}

int UserPlayer::NextLevelQuantity() const {
  if (!player) return 0;
  const ItemUpgradeData* row = ItemCollection::Current()->GetUpgradeData(player->Rarity, TrainingLevel + 1);
  return row ? row->Quantity : 0;
}

// TrainingLevel is not raised here: both steps read it as the holder's call left it.
bool UserPlayer::AfterUpgrade(bool upgraded) {
  if (!upgraded) return false;
  UpgradeQuantity = NextLevelQuantity();
  SetStats(TrainingLevel);
  return true;
}

bool UserPlayer::Upgrade() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return AfterUpgrade(holder && player && holder->UpgradePlayer(*player));
}

bool UserPlayer::ForceUpgrade() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return AfterUpgrade(holder && player && holder->UpgradePlayer_IgnoreQuantity(*player));
}

}  // namespace slamvik
