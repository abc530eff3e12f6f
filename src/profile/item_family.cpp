/*
 * Groups jerseys, pants, boots and emblems into families by kind and upper-cased first name, and
 * picks the member to show for the user. Members collects the matches from the catalogue and moves
 * the leads to the front; FirstUnlocked walks that order against the profile's unlocked items.
 */
#include "src/profile/item_family.h"

#include <algorithm>

#include "engine/culture/text_case.h"
#include "src/profile/bundle.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik::ItemFamily {

namespace {
// Null records are skipped, so callers may dereference each result. The item itself is included
// when the catalogue holds it.
template <class T>
std::vector<std::shared_ptr<Item>> SameFirstName(const std::vector<std::shared_ptr<T>>& records, const Item& item) {
  const std::string name = engine::Culture::ToUpper(item.FirstName);
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& r : records)
    if (r && engine::Culture::ToUpper(r->FirstName) == name) out.push_back(r);
  return out;
}
}  // namespace

bool IsLead(const Item& member) {
  if (Bundle::GetItemType(member) == ItemType::Emblem) return member.SecondName == "1";
  return engine::Culture::ToUpper(member.SecondName) == "HOME";
}

bool SameFamily(const Item& a, const Item& b) {
  return Bundle::GetItemType(a) == Bundle::GetItemType(b) &&
         engine::Culture::ToUpper(a.FirstName) == engine::Culture::ToUpper(b.FirstName);
}

std::vector<std::shared_ptr<Item>> Members(const Item& item, const ItemCollection& catalogue) {
  std::vector<std::shared_ptr<Item>> family;
  switch (Bundle::GetItemType(item)) {
    case ItemType::Jersey:
      family = SameFirstName(catalogue.Jerseys, item);
      break;
    case ItemType::Pants:
      family = SameFirstName(catalogue.Pants, item);
      break;
    case ItemType::Boots:
      family = SameFirstName(catalogue.Boots, item);
      break;
    case ItemType::Emblem:
      family = SameFirstName(catalogue.Emblems, item);
      break;
    default:
      return {};
  }
  // Stable, so the rest keep catalogue order: Away, Home, Third becomes Home, Away, Third.
  std::stable_partition(family.begin(), family.end(), [](const auto& m) { return IsLead(*m); });
  return family;
}

std::vector<std::shared_ptr<Item>> Members(const Item& item) {
  // Checked first so that a missing catalogue gives an empty family without calling Current.
  if (!ItemCollection::HasCurrent()) return {};
  return Members(item, *ItemCollection::Current());
}

std::shared_ptr<Item> FirstUnlocked(const std::shared_ptr<Item>& item) {
  if (!item) return item;
  const MainGameDataHolder* holder = MainGameDataHolder::Current();
  std::shared_ptr<Item> lastOwned;
  for (const auto& member : Members(*item)) {
    if (!holder || !holder->CheckItemUnlocked(*member)) continue;
    // Tests for HOME and not IsLead, so an emblem "1" does not end the search: with "1" and "3"
    // owned, "3" is returned.
    if (engine::Culture::ToUpper(member->SecondName) == "HOME") return member;
    lastOwned = member;
  }
  return lastOwned ? lastOwned : item;
}

}  // namespace slamvik::ItemFamily
