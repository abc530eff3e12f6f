#pragma once
// The locker room's new-item badges: one per list (players, jerseys, shorts, sneakers,
// emblems, accessories, basketballs, kits) and a total of the item badges. Each badge keeps
// its count in the preference store under its icon's name ("BadgePlayers" ... "BadgeTotal").

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class NotificationIcon;

class ItemNotifications final : public Component {
 public:
  static constexpr int BadgeCount = 9;
  static constexpr int PlayersBadge = 0;
  static constexpr int KitsBadge = 7;
  static constexpr int TotalBadge = 8;

  // Counts unlocks for as long as the badges live.
  void Awake() override;
  // Each badge's acknowledgement, with its index.
  void Start() override;

  void ItemUnlocked(int itemType, int itemId);
  // A list's badge empties; the total becomes the sum of the item badges again.
  void NotificationAcknowledged(int index);
  // The badge index an unlock of this type counts on, or -1.
  static int BadgeOf(int itemType);

  std::vector<Ref<NotificationIcon>> itemNotifications;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"itemNotifications", &ItemNotifications::itemNotifications}};
  }

 private:
  NotificationIcon* Badge(int index) const;
};

}  // namespace slamvik
