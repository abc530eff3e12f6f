/*
 * Reads stored reward entries and translates between catalogue records and item types.
 * CreateRewardSet yields plain number triples; the item itself is looked up later, through
 * GetItem.
 */
#include "src/profile/bundle.h"

#include "engine/core/log.h"
#include "src/profile/item_collection.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

std::vector<BundleItem> Bundle::CreateRewardSet(const std::vector<std::string>& texts) {
  std::vector<BundleItem> set;
  for (const std::string& text : texts) {
    auto pieces = SaveFileFormats::Split(text, ":");
    std::optional<int> type, id, quantity;
    // Pieces after the third are ignored; with fewer than three the numbers stay unset and the
    // entry is rejected below.
    if (pieces.size() >= 3) {
      type = SaveFileFormats::ParseNumber(pieces[0]);
      id = SaveFileFormats::ParseNumber(pieces[1]);
      quantity = SaveFileFormats::ParseNumber(pieces[2]);
    }
    // One bad entry is logged and dropped while the rest are kept, so the set can be shorter than
    // the input: "3:12:1" is stored, "3:x:1" is not.
    if (!type || !id || !quantity) {
      Log::Error("A stored reward entry '" + text + "' is not type:id:quantity; it is left out");
      continue;
    }
    set.emplace_back(*type, *id, *quantity);
  }
  return set;
}

std::shared_ptr<Item> Bundle::GetItemFromBundleItem(const BundleItem& bundleItem) {
  return GetItem(bundleItem.ItemType, bundleItem.ItemId);
}

std::shared_ptr<Item> Bundle::GetItem(int itemType, int id) {
  // Kits are granted as packs, not looked up.
  if (static_cast<ItemType>(itemType) == ItemType::Kit) return nullptr;
  return ItemCollection::Current()->GetItem(itemType, id);
}

// Tests the record's runtime class, so a record of any class not listed is reported as a Chest.
ItemType Bundle::GetItemType(const Asset& record) {
  if (dynamic_cast<const Player*>(&record)) return ItemType::Player;
  if (dynamic_cast<const Jersey*>(&record)) return ItemType::Jersey;
  if (dynamic_cast<const ::slamvik::Pants*>(&record)) return ItemType::Pants;
  if (dynamic_cast<const ::slamvik::Boots*>(&record)) return ItemType::Boots;
  if (dynamic_cast<const Emblem*>(&record)) return ItemType::Emblem;
  if (dynamic_cast<const AccessorySet*>(&record)) return ItemType::AccessorySet;
  if (dynamic_cast<const Basketball*>(&record)) return ItemType::Basketball;
  return ItemType::Chest;
}

// True for just these four types; any other, Kit included, gives false.
bool Bundle::IsConsumable(ItemType itemType) {
  return itemType == ItemType::Gems || itemType == ItemType::Coins || itemType == ItemType::Chest ||
         itemType == ItemType::DraftTickets;
}

}  // namespace slamvik
