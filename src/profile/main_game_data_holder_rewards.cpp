// Packs the profile earns outside the store: the pack won on a court after a match and the
// reward packs waiting to be opened, with their notifications.

#include <algorithm>

#include "engine/core/log.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/weighted_random_collection.h"

namespace slamvik {

namespace {
// The count travels as decimal text in Data, so three packs are stored as "3". Both callers keep
// an empty list from getting here.
void StorePackRewardNotification(MainGameDataHolder& holder, size_t packs) {
  UserNotification n;
  n.Type = static_cast<int>(UserNotification::NotificationType::PackReward);
  n.Data = std::to_string(packs);
  n.SetCreatedAt();
  holder.AddNotification(std::move(n));
}
}  // namespace

// Returns the id of the pack that was put in a slot, or -1 when the slots are full, the court has
// no reward or AddUserChest refuses. A slot counts as free when it is null or holds PackId 0. The
// slots are checked before the draw, so nothing is drawn that could not be kept.
int MainGameDataHolder::AwardLevelReward(int levelId) {
  const auto& slots = ProfileData->userChests;
  auto held = std::count_if(slots.begin(), slots.end(), [](const auto& c) { return c && c->PackId != 0; });
  if (held >= OfflineProfileData::MaxPackSlots) return -1;
  int packId = RandomLevelReward(levelId);
  if (packId == -1) return -1;
  if (!AddUserChest(packId, false)) return -1;
  return packId;
}

int MainGameDataHolder::RandomLevelReward(int levelId) {
  std::shared_ptr<Level> court = ItemCollection::Current()->GetLevel(levelId);
  if (!court || court->LevelRewards.empty()) return -1;
  WeightedRandomCollection<int> draw;
  for (const Level::LevelReward& reward : court->LevelRewards) draw.AddItem(reward.PackId, reward.WeightedChance);
  return draw.GetRandomItem();
}

// Duplicates are kept, since each element is one pack. The notification counts this batch only,
// where AddPackRewardNotification counts the whole list: three packs added to two waiting ones
// report 3 here and 5 there.
void MainGameDataHolder::AddPackRewards(const std::vector<int>& packs) {
  if (packs.empty()) return;
  ProfileData->rewardChests.insert(ProfileData->rewardChests.end(), packs.begin(), packs.end());
  SaveRewardChests();
  StorePackRewardNotification(*this, packs.size());
}

void MainGameDataHolder::AddPackRewardNotification() {
  if (!ProfileData->rewardChests.empty()) StorePackRewardNotification(*this, ProfileData->rewardChests.size());
}

}  // namespace slamvik
