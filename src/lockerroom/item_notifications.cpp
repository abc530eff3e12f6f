/*
 * Keeps the new-item badges in step with what the user unlocks and looks at. An unlock adds one to
 * its list's badge and to the total; an acknowledgement empties one badge and adds the total up
 * afresh. The numbers from BadgeOf are positions in itemNotifications, so the order of that list
 * matters, and Badge gives null for a position that is absent or unset.
 */
#include "src/lockerroom/item_notifications.h"

#include "src/profile/item_type.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/panel_widgets.h"

namespace slamvik {

int ItemNotifications::BadgeOf(int itemType) {
  switch (static_cast<ItemType>(itemType)) {
    case ItemType::Player:
      return 0;
    case ItemType::Jersey:
      return 1;
    case ItemType::Pants:
      return 2;
    case ItemType::Boots:
      return 3;
    case ItemType::Emblem:
      return 4;
    case ItemType::AccessorySet:
      return 5;
    case ItemType::Basketball:
      return 6;
    case ItemType::Kit:
      return 7;
    default:
      return -1;
  }
}

NotificationIcon* ItemNotifications::Badge(int index) const {
  if (index < 0 || index >= static_cast<int>(itemNotifications.size())) return nullptr;
  return itemNotifications[index].get();
}

void ItemNotifications::Awake() {
  Listen(MainGameDataHolder::OnItemUnlocked, [this](int type, int id) { ItemUnlocked(type, id); });
}

void ItemNotifications::Start() {
  // The index is captured by value, so each listener keeps the number of its own badge.
  for (int k = 0; k < static_cast<int>(itemNotifications.size()); ++k)
    if (NotificationIcon* icon = Badge(k)) Listen(icon->OnAcknowledged, [this, k] { NotificationAcknowledged(k); });
}

void ItemNotifications::ItemUnlocked(int itemType, int) {
  const int badge = BadgeOf(itemType);
  if (badge < 0) return;
  if (NotificationIcon* icon = Badge(badge)) icon->UpdateCount(1);
  // Players have no share in the total of the item badges.
  if (badge != PlayersBadge)
    if (NotificationIcon* total = Badge(TotalBadge)) total->UpdateCount(1);
}

void ItemNotifications::NotificationAcknowledged(int index) {
  // Acknowledging the total empties no list; the total is just set to the current sum again.
  if (index >= 0 && index < TotalBadge)
    if (NotificationIcon* icon = Badge(index)) icon->SetCount(0);
  // The sum starts at 1 to leave out the players: 4 players, 2 jerseys and 1 kit give 3.
  int sum = 0;
  for (int k = 1; k <= KitsBadge; ++k)
    if (NotificationIcon* icon = Badge(k)) sum += icon->count;
  if (NotificationIcon* total = Badge(TotalBadge)) total->SetCount(sum);
}

}  // namespace slamvik
