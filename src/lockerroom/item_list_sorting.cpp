/*
 * Orders the locker room's lists and reduces them to what is worth showing. SortItems and
 * SortPlayers choose a key or a comparison per mode and sort in place; FamilyRepresentatives then
 * walks a sorted list and asks FirstUnlockedItem to stand in for each family's first item. Nothing
 * is kept between calls, since ownership and ratings come from the functions passed in. The lists
 * being sorted must hold no null items, while FirstUnlockedItem and GetUnlockedKits skip null
 * entries in what they search.
 */
#include "src/lockerroom/item_list_sorting.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_set>

#include "engine/culture/text_case.h"
#include "engine/culture/text_order.h"

namespace slamvik::LockerSort {

namespace {
std::string Upper(std::string_view s) { return Culture::ToUpper(s); }
// The first name is upper-cased before the comparison, so "Default" counts as "DEFAULT" too.
bool InDefaultFamily(const Item& item) { return Upper(item.FirstName) == DefaultFamily; }

// Sorts by a key computed once per item, keeping ties in their incoming order.
template <class KeyOf>
void StableSortBy(ItemList& items, KeyOf keyOf) {
  using Key = decltype(keyOf(*items.front()));
  // The pointers are moved out into the pairs, so the list holds empty ones until the last loop
  // writes it back; keyOf must not look at the list itself.
  std::vector<std::pair<Key, std::shared_ptr<Item>>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) keyed.emplace_back(keyOf(*item), std::move(item));
  // Only the keys are compared. Comparing whole pairs would order ties by pointer and lose the
  // incoming order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < keyed.size(); ++k) items[k] = std::move(keyed[k].second);
}
}  // namespace

int CompareNames(std::string_view a, std::string_view b) { return Culture::CompareText(a, b); }

void SortItems(ItemList& items, EquipmentSortMode mode, const OwnsItem& owned) {
  if (items.empty()) return;
  if (mode == EquipmentSortMode::Alphabetical) {
    // False sorts before true, hence the negations. An owned "DEFAULT" item named "HOME" gives
    // {false, false, true}: behind its owned siblings, but ahead of anything not owned, which
    // starts with true.
    StableSortBy(items, [&](const Item& i) {
      return std::tuple{!owned(i), !InDefaultFamily(i), i.SecondName == HomeVariant};
    });
  } else {
    StableSortBy(items, [&](const Item& i) { return std::tuple{!owned(i), !InDefaultFamily(i), i.Rarity}; });
  }
}

void SortPlayers(ItemList& players, EquipmentSortMode mode, const PlayerRatingOf& rating) {
  if (players.empty()) return;
  switch (mode) {
    case EquipmentSortMode::Rarity:
      // Negating turns the ascending sort into a descending one: rarity 5 becomes -5 and comes
      // before -3.
      StableSortBy(players, [](const Item& p) { return -p.Rarity; });
      break;
    case EquipmentSortMode::Alphabetical:
      std::stable_sort(players.begin(), players.end(),
                       [](const auto& a, const auto& b) { return CompareNames(a->SecondName, b->SecondName) < 0; });
      break;
    default:
      StableSortBy(players, [&](const Item& p) { return -rating(p); });
      break;
  }
}

void SortUnlockedFirst(ItemList& items, const OwnsItem& owned) {
  std::stable_partition(items.begin(), items.end(), [&](const auto& i) { return owned(*i); });
}

std::shared_ptr<Item> FirstUnlockedItem(const std::shared_ptr<Item>& item, const ItemList& catalogue,
                                        const OwnsItem& owned) {
  if (!item) return nullptr;
  const std::string family = Upper(item->FirstName);
  std::shared_ptr<Item> lastOwned;
  // A "HOME" match ends the search at once, while other owned variants overwrite each other. With
  // "AWAY" and then "CITY" owned and no owned "HOME", the result is "CITY". Kinds are not
  // compared, so the catalogue must hold items of one kind.
  for (const auto& variant : catalogue) {
    if (!variant || Upper(variant->FirstName) != family || !owned(*variant)) continue;
    if (Upper(variant->SecondName) == HomeVariant) return variant;
    lastOwned = variant;
  }
  return lastOwned ? lastOwned : item;
}

ItemList FamilyRepresentatives(const ItemList& sorted, const ItemList& catalogue, const OwnsItem& owned) {
  ItemList kept;
  std::unordered_set<std::string> seen;
  // The insert succeeds only for a family's first item, which fixes the family's place; the card
  // kept there may be a variant that is not in the sorted list.
  for (const auto& item : sorted)
    if (seen.insert(Upper(item->FirstName)).second) kept.push_back(FirstUnlockedItem(item, catalogue, owned));
  return kept;
}

std::vector<std::shared_ptr<Kit>> GetUnlockedKits(const std::vector<std::shared_ptr<Kit>>& kits,
                                                  const OwnsItem& owned) {
  std::vector<std::shared_ptr<Kit>> wearable;
  for (const auto& kit : kits) {
    if (!kit) continue;
    const bool any = std::any_of(kit->Variants.begin(), kit->Variants.end(), [&](const KitVariant& v) {
      return (v.jersey && owned(*v.jersey)) || (v.pants && owned(*v.pants));
    });
    if (any) wearable.push_back(kit);
  }
  return wearable;
}

}  // namespace slamvik::LockerSort
