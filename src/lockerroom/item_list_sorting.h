#pragma once
// How the locker room orders its lists: the sorts (all stable: equal keys keep the incoming
// order), owned items first, the variant families reduced to one card each, and the kits
// the user can wear. Ownership and ratings come in as functions, so the orders can be checked
// without a profile.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "src/profile/item.h"
#include "src/profile/kit.h"

namespace slamvik {

enum class EquipmentSortMode { Rating = 0, New = 1, Alphabetical = 2, Owned = 3, Rarity = 4 };

using ItemList = std::vector<std::shared_ptr<Item>>;
using OwnsItem = std::function<bool(const Item&)>;
using PlayerRatingOf = std::function<int(const Item&)>;

namespace LockerSort {

inline constexpr std::string_view DefaultFamily = "DEFAULT";
inline constexpr std::string_view HomeVariant = "HOME";

// The one order of names every list sorts by: letters without regard to case, then case.
int CompareNames(std::string_view a, std::string_view b);

// Alphabetical: owned first, then the "DEFAULT" family first, then "HOME" variants last (names
// are not compared). Any other mode: owned first, "DEFAULT" first, then rarity ascending.
void SortItems(ItemList& items, EquipmentSortMode mode, const OwnsItem& owned);
// Rarity: descending. Alphabetical: second names in the name order. Any other mode: the user's
// rating of the player descending (0 for one not owned).
void SortPlayers(ItemList& players, EquipmentSortMode mode, const PlayerRatingOf& rating);
void SortUnlockedFirst(ItemList& items, const OwnsItem& owned);

// An item's family is the items of its kind with the same first name, in upper case. Its
// representative: the owned variant whose second name is "HOME", else the last owned variant
// (in catalogue order), else the item itself.
std::shared_ptr<Item> FirstUnlockedItem(const std::shared_ptr<Item>& item, const ItemList& catalogue,
                                        const OwnsItem& owned);
// One item per family, in the order the families first appear in `sorted`.
ItemList FamilyRepresentatives(const ItemList& sorted, const ItemList& catalogue, const OwnsItem& owned);

// Kits with a variant whose jersey or pants the user owns (boots do not count).
std::vector<std::shared_ptr<Kit>> GetUnlockedKits(const std::vector<std::shared_ptr<Kit>>& kits, const OwnsItem& owned);

}  // namespace LockerSort
}  // namespace slamvik
