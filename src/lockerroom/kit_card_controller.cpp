/*
 * Draws one variant of a kit and uses sibling order to show which parts are missing. Draw looks
 * the parts up in the catalogue, keeps them in the card's fields, hands them to their drawers and
 * tints the background by the jersey. It then puts the lock panel last and moves each owned part
 * in front of it. The kit and variantIndex must be set first; an index out of range updates the
 * name and nothing else.
 */
#include "src/lockerroom/kit_card_controller.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/ui_boots_controller.h"
#include "src/lockerroom/ui_jersey_controller.h"
#include "src/lockerroom/ui_pants_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
// A part that was not found counts as not owned.
bool Owns(const std::vector<int>& ids, const std::shared_ptr<Item>& part) {
  return part && std::find(ids.begin(), ids.end(), part->Id) != ids.end();
}
void DrawPart(UIItemController* drawer, std::shared_ptr<Item> part) {
  if (!drawer) return;
  // A null part is handed over too, so the drawer does not keep the item of an earlier kit.
  drawer->item = std::move(part);
  drawer->Draw();
}
}  // namespace

void KitCardController::OnDestroy() {
  if (ui::Button* b = button) b->onClick.RemoveAllListeners();
}

void KitCardController::Draw() {
  if (!kit) return;
  if (ui::Text* t = kitNameLabel) t->SetText(kit->FirstName);
  if (variantIndex < 0 || variantIndex >= static_cast<int>(kit->Variants.size())) return;
  const KitVariant& v = kit->Variants[static_cast<size_t>(variantIndex)];
  ItemCollection* catalogue = ItemCollection::HasCurrent() ? ItemCollection::Current() : nullptr;
  jersey = catalogue ? catalogue->GetJersey(v.Jersey) : nullptr;
  pants = catalogue ? catalogue->GetPants(v.Pants) : nullptr;
  boots = catalogue ? catalogue->GetBoots(v.Boots) : nullptr;
  DrawPart(uiJerseyController, jersey);
  DrawPart(uiPantsController, pants);
  DrawPart(uiBootsController, boots);

  if (jersey) ItemCardController::TintBackground(jersey->CardColor, bgTrim, bgShadow);

  if (!lockedPanel) return;
  // This has to come before the parts are moved: a later sibling stands in front, so moving the
  // panel afterwards would cover the owned parts as well.
  lockedPanel->transform().SetAsLastSibling();
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  // Without a profile this starts false, so the panel stays on.
  bool allOwned = profile != nullptr;
  auto bringForward = [&](UIItemController* drawer, const std::shared_ptr<Item>& part, const std::vector<int>& owned) {
    const bool has = profile && Owns(owned, part);
    // Ownership is counted even where the drawer is missing. With jersey and pants owned but not
    // boots, the first two move in front, the boots stay behind, and the panel remains on.
    allOwned = allOwned && has;
    if (has && drawer) drawer->transform().SetAsLastSibling();
  };
  bringForward(uiJerseyController, jersey, profile ? profile->unlockedJerseys : std::vector<int>{});
  bringForward(uiPantsController, pants, profile ? profile->unlockedPants : std::vector<int>{});
  bringForward(uiBootsController, boots, profile ? profile->unlockedBoots : std::vector<int>{});
  lockedPanel->SetActive(!allOwned);
}

}  // namespace slamvik
