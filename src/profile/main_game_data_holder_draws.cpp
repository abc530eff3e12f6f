// The random draws of catalogue records for packs, bundles, daily deals and rewards: any
// record of a rarity, or one the user does not own yet and that is not excluded.

#include <algorithm>

#include "engine/core/random.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A uniform pick among the records that pass `qualifies`. The candidates go into one reused
// vector, so a pack's draws allocate nothing after the first.
template <class T, class Qualifies>
std::shared_ptr<T> PickWhere(const std::vector<std::shared_ptr<T>>& records, Qualifies qualifies) {
  // The vector holds pointers to the catalogue's own shared pointers, so picking copies no
  // reference count until the return. They are valid during the call alone; what stays behind
  // afterwards is cleared before the next use. Being thread_local, it is not shared between
  // threads, but `qualifies` must not start another draw through the same instantiation.
  static thread_local std::vector<const std::shared_ptr<T>*> candidates;
  candidates.clear();
  for (const auto& r : records)
    if (r && qualifies(*r)) candidates.push_back(&r);
  // Has to come before the draw, as there is no valid index into an empty list. Null is the normal
  // answer when the user owns everything that would fit.
  if (candidates.empty()) return nullptr;
  // The upper end of Random::Range is left out, so three candidates give index 0, 1 or 2. The
  // shared pointer is copied on return, and the caller then shares the record with the catalogue.
  return *candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

// The kind's owned ids are appended to the caller's list (or a list of its own), then a record
// of that rarity and exclusivity whose id is not in it.
// Without a caller's list the owned ids are read where they are, so a draw copies nothing.
template <class T>
std::shared_ptr<T> PickLocked(const std::vector<std::shared_ptr<T>>& records, const std::vector<int>& owned, int rarity,
                              int exclusivity, std::vector<int>* exclude) {
  const std::vector<int>* list = &owned;
  if (exclude) {
    // The caller's list is changed: the owned ids stay in it after the call, and repeated calls
    // append them again, which does not affect the search. The id drawn is not added, so a caller
    // that wants several different records has to add it between draws. Ids are compared as bare
    // numbers, so a list used for two kinds excludes a number in both.
    exclude->insert(exclude->end(), owned.begin(), owned.end());
    list = exclude;
  }
  return PickWhere(records, [&](const T& r) {
    return r.Rarity == rarity && r.Exclusivity == exclusivity && !Contains(*list, r.Id);
  });
}

// The starter mark takes the place of the exclusivity test, so a starter record qualifies whatever
// its exclusivity. There is no exclude list here; ownership is the one bar.
template <class T>
std::shared_ptr<T> PickStarter(const std::vector<std::shared_ptr<T>>& records, const std::vector<int>& owned,
                               int rarity) {
  return PickWhere(records,
                   [&](const T& r) { return r.StarterItem == 1 && r.Rarity == rarity && !Contains(owned, r.Id); });
}

// Players are owned through a map and not an id list, so its keys are copied out for the
// list-based pickers. A key counts as owned even when its record is null, which agrees with the
// count() tests on the same map.
std::vector<int> OwnedPlayerIds(const OfflineProfileData& p) {
  std::vector<int> ids;
  ids.reserve(p.userPlayers.size());
  for (const auto& [id, owned] : p.userPlayers) ids.push_back(id);
  return ids;
}

}  // namespace

std::pair<std::shared_ptr<Player>, int> MainGameDataHolder::GetPlayer(int rarity) {
  std::shared_ptr<Player> player =
      Random::value() <= chanceOfLockedPlayer ? GetRandomPlayer(rarity, 0) : GetRandomLockedPlayer(rarity, 0, nullptr);
  // A missing player comes with 0 cards, so no quantity is promised for a null record. The draw is
  // not repeated from the other pool.
  if (!player) return {nullptr, 0};
  // Random::Range leaves its upper end out, hence the added 1: cards(2, 4) can give 2, 3 or 4.
  auto cards = [](int lo, int hi) { return Random::Range(lo, hi + 1); };  // both ends included
  switch (rarity) {
    case 3:
      return {player, cards(minEliteQuantity, maxEliteQuantity)};
    case 2:
      return {player, cards(minProQuantity, maxProQuantity)};
    case 1:
      return {player, cards(minRookieQuantity, maxRookieQuantity)};
    // A rarity without a range of its own gives a single card.
    default:
      return {player, 1};
  }
}

// Ownership is not looked at, so the player may be one the user has already. GetPlayer can use
// that because player cards add up.
std::shared_ptr<Player> MainGameDataHolder::GetRandomPlayer(int rarity, int exclusivity) {
  return PickWhere(ItemCollection::Current()->Players,
                   [&](const Player& r) { return r.Rarity == rarity && r.Exclusivity == exclusivity; });
}

std::shared_ptr<Player> MainGameDataHolder::GetRandomLockedPlayer(int rarity, int exclusivity,
                                                                  std::vector<int>* exclude) {
  // The map's keys are copied to a list just when they must be appended to the caller's. Otherwise
  // the map is asked directly, which applies the same ownership rule without a copy and with a
  // faster lookup.
  if (exclude)
    return PickLocked(ItemCollection::Current()->Players, OwnedPlayerIds(*ProfileData), rarity, exclusivity, exclude);
  const auto& owned = ProfileData->userPlayers;
  return PickWhere(ItemCollection::Current()->Players, [&](const Player& r) {
    return r.Rarity == rarity && r.Exclusivity == exclusivity && owned.count(r.Id) == 0;
  });
}
std::shared_ptr<Jersey> MainGameDataHolder::GetRandomLockedJersey(int rarity, int exclusivity,
                                                                  std::vector<int>* exclude) {
  return PickLocked(ItemCollection::Current()->Jerseys, ProfileData->unlockedJerseys, rarity, exclusivity, exclude);
}
std::shared_ptr<Pants> MainGameDataHolder::GetRandomLockedPants(int rarity, int exclusivity,
                                                                std::vector<int>* exclude) {
  return PickLocked(ItemCollection::Current()->Pants, ProfileData->unlockedPants, rarity, exclusivity, exclude);
}
std::shared_ptr<Boots> MainGameDataHolder::GetRandomLockedBoots(int rarity, int exclusivity,
                                                                std::vector<int>* exclude) {
  return PickLocked(ItemCollection::Current()->Boots, ProfileData->unlockedBoots, rarity, exclusivity, exclude);
}
std::shared_ptr<Emblem> MainGameDataHolder::GetRandomLockedEmblem(int rarity, int exclusivity,
                                                                  std::vector<int>* exclude) {
  return PickLocked(ItemCollection::Current()->Emblems, ProfileData->unlockedEmblems, rarity, exclusivity, exclude);
}
std::shared_ptr<Basketball> MainGameDataHolder::GetRandomLockedBasketball(int rarity, int exclusivity,
                                                                          std::vector<int>* exclude) {
  return PickLocked(ItemCollection::Current()->Basketballs, ProfileData->unlockedBasketballs, rarity, exclusivity,
                    exclude);
}
std::shared_ptr<AccessorySet> MainGameDataHolder::GetRandomLockedAccessorySet(int rarity, int exclusivity,
                                                                              std::vector<int>* exclude) {
  return PickLocked(ItemCollection::Current()->AccessorySets, ProfileData->unlockedAccessories, rarity, exclusivity,
                    exclude);
}

// Picks the draw by kind and returns the record as its base type. A kind without a case, such as
// Coins, gives null, which callers cannot tell from a kind with nothing left to draw.
std::shared_ptr<Item> MainGameDataHolder::GetRandomLockedItem(ItemType itemType, int rarity, int exclusivity,
                                                              std::vector<int>* exclude) {
  switch (itemType) {
    case ItemType::Player:
      return GetRandomLockedPlayer(rarity, exclusivity, exclude);
    case ItemType::Jersey:
      return GetRandomLockedJersey(rarity, exclusivity, exclude);
    case ItemType::Pants:
      return GetRandomLockedPants(rarity, exclusivity, exclude);
    case ItemType::Boots:
      return GetRandomLockedBoots(rarity, exclusivity, exclude);
    case ItemType::Emblem:
      return GetRandomLockedEmblem(rarity, exclusivity, exclude);
    case ItemType::AccessorySet:
      return GetRandomLockedAccessorySet(rarity, exclusivity, exclude);
    case ItemType::Basketball:
      return GetRandomLockedBasketball(rarity, exclusivity, exclude);
    default:
      return nullptr;
  }
}

// Kits are drawn without regard to rarity or exclusivity: one the user lacks is enough.
std::shared_ptr<Kit> MainGameDataHolder::GetRandomLockedKit() {
  const auto& owned = ProfileData->unlockedKits;
  return PickWhere(ItemCollection::Current()->Kits, [&](const Kit& r) { return !Contains(owned, r.Id); });
}

std::shared_ptr<Player> MainGameDataHolder::GetRandomLockedStarterPlayer(int rarity) {
  return PickStarter(ItemCollection::Current()->Players, OwnedPlayerIds(*ProfileData), rarity);
}
std::shared_ptr<Jersey> MainGameDataHolder::GetRandomLockedStarterJersey(int rarity) {
  return PickStarter(ItemCollection::Current()->Jerseys, ProfileData->unlockedJerseys, rarity);
}
std::shared_ptr<Pants> MainGameDataHolder::GetRandomLockedStarterPants(int rarity) {
  return PickStarter(ItemCollection::Current()->Pants, ProfileData->unlockedPants, rarity);
}
std::shared_ptr<Boots> MainGameDataHolder::GetRandomLockedStarterBoots(int rarity) {
  return PickStarter(ItemCollection::Current()->Boots, ProfileData->unlockedBoots, rarity);
}

// Finds the kind from the object's real type, since the id alone does not say which list to
// search. ForceItemsUnlocked is not consulted, so the answer is about what the user owns and not
// about what the developer panel shows as open.
bool MainGameDataHolder::CheckItemUnlocked(const Item& item) const {
  const OfflineProfileData& p = *ProfileData;
  if (dynamic_cast<const Player*>(&item)) return p.userPlayers.count(item.Id) > 0;
  const std::vector<int>* list = nullptr;
  if (dynamic_cast<const Jersey*>(&item))
    list = &p.unlockedJerseys;
  else if (dynamic_cast<const Pants*>(&item))
    list = &p.unlockedPants;
  else if (dynamic_cast<const Boots*>(&item))
    list = &p.unlockedBoots;
  else if (dynamic_cast<const Emblem*>(&item))
    list = &p.unlockedEmblems;
  else if (dynamic_cast<const AccessorySet*>(&item))
    list = &p.unlockedAccessories;
  else if (dynamic_cast<const Basketball*>(&item))
    list = &p.unlockedBasketballs;
  else if (dynamic_cast<const Kit*>(&item))
    list = &p.unlockedKits;
  // An item of a kind with no list here leaves the pointer null and counts as locked.
  return list && Contains(*list, item.Id);
}

}  // namespace slamvik
