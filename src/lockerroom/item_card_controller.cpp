#include "src/lockerroom/item_card_controller.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

bool ItemCardController::IsUnlocked(const Item& item) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const OfflineProfileData* p = holder ? holder->ProfileData.get() : nullptr;
  if (!p) return false;
  const int id = item.Id;
  if (dynamic_cast<const Player*>(&item)) return p->userPlayers.count(id) > 0;
  if (dynamic_cast<const Jersey*>(&item)) return Contains(p->unlockedJerseys, id);
  if (dynamic_cast<const Pants*>(&item)) return Contains(p->unlockedPants, id);
  if (dynamic_cast<const Boots*>(&item)) return Contains(p->unlockedBoots, id);
  if (dynamic_cast<const Emblem*>(&item)) return Contains(p->unlockedEmblems, id);
  if (dynamic_cast<const AccessorySet*>(&item)) return Contains(p->unlockedAccessories, id);
  if (dynamic_cast<const Basketball*>(&item)) return Contains(p->unlockedBasketballs, id);
  if (dynamic_cast<const Kit*>(&item)) return Contains(p->unlockedKits, id);
  return false;
}

void ItemCardController::Draw() {
  if (!item) {
    labelText.clear();
    priceText.clear();
    locked = false;
  } else {
    labelText = item->SecondName.empty() ? item->FirstName : item->FirstName + " " + item->SecondName;
    priceText = item->UnlockCost > 0 ? std::to_string(item->UnlockCost) : FreeText;
    locked = !IsUnlocked(*item);
  }
  Show();
}

void ItemCardController::Show() {
  if (ui::Text* t = label) t->SetText(labelText);
  if (ui::Text* t = price) t->SetText(priceText);
  if (lockOverlay) lockOverlay->SetActive(locked);
}

}  // namespace slamvik
