#pragma once
// Item families: catalogue items of one kind (jerseys, pants, boots, emblems) whose first
// names are equal in upper case, variants that differ by second name. The lead variant comes
// first: the "HOME" one (any case), for emblems the "1". The locker room's lists show one card
// per family, its variant panel and the purchase popup the members.

#include <memory>
#include <vector>

#include "src/profile/item.h"

namespace slamvik {

class ItemCollection;

namespace ItemFamily {

// The family of `item` in catalogue order, its lead variants first (stable); empty for a kind
// without families (players, kits, accessory sets, balls) or without a catalogue.
std::vector<std::shared_ptr<Item>> Members(const Item& item, const ItemCollection& catalogue);
std::vector<std::shared_ptr<Item>> Members(const Item& item);
// Whether `member` leads its family (second name "HOME", or "1" for an emblem).
bool IsLead(const Item& member);
// The member a list shows for a family: the first owned "HOME" member, else the last owned
// member in family order, else `item` itself (also without a family).
std::shared_ptr<Item> FirstUnlocked(const std::shared_ptr<Item>& item);
// Whether two items are of one family: the same kind and first names equal in upper case.
bool SameFamily(const Item& a, const Item& b);

}  // namespace ItemFamily

}  // namespace slamvik
