/*
 * Draws a small variant card in one of two ways. A set kit wins: its jersey is shown unlocked, and
 * item and unlocked are ignored; otherwise the item's class picks the drawer. Draw hides all the
 * drawers first, so a reused card shows one at most. The tick is not part of drawing and changes
 * through SetActive alone.
 */
#include "src/lockerroom/item_variant_card_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/ui_boots_controller.h"
#include "src/lockerroom/ui_emblem_controller.h"
#include "src/lockerroom/ui_jersey_controller.h"
#include "src/lockerroom/ui_pants_controller.h"
#include "src/profile/item_collection.h"

namespace slamvik {

void ItemVariantCardController::SetActive(bool active) {
  if (activeTick) activeTick->SetActive(active);
}

void ItemVariantCardController::HideDrawers() {
  for (Component* drawer :
       std::initializer_list<Component*>{uiJersey.get(), uiPants.get(), uiBoots.get(), uiEmblem.get()})
    if (drawer) drawer->gameObject().SetActive(false);
}

void ItemVariantCardController::DrawVariant(Component* drawer, const std::string& label) {
  // A null drawer also gives null here, so a layout without that drawer still gets its label.
  auto* itemDrawer = dynamic_cast<UIItemController*>(drawer);
  if (itemDrawer) {
    itemDrawer->gameObject().SetActive(true);
    itemDrawer->item = item;
    itemDrawer->drawLocked = !unlocked;
    itemDrawer->Draw();
  }
  if (itemNameLabel) itemNameLabel->SetText(label);
}

void ItemVariantCardController::Draw() {
  HideDrawers();
  if (itemPanel) itemPanel->SetActive(true);
  if (kit) {
    if (button) button->SetInteractable(true);
    if (lockedPanel) lockedPanel->SetActive(false);
    // The jersey is looked up by the variant's id. If there is no catalogue or no jersey comes
    // back, the drawers stay hidden and the name is emptied.
    std::shared_ptr<Jersey> jersey =
        ItemCollection::HasCurrent() ? ItemCollection::Current()->GetJersey(kit->Jersey) : nullptr;
    if (uiJersey && jersey) {
      uiJersey->gameObject().SetActive(true);
      uiJersey->item = jersey;
      uiJersey->drawLocked = false;
      uiJersey->Draw();
    }
    if (itemNameLabel) itemNameLabel->SetText(jersey ? jersey->SecondName : "");
    return;
  }
  // With neither kit nor item the panel is on but empty, and the label and lock keep their earlier
  // state.
  if (!item) return;
  // A locked variant shows its lock, so a press that opens the purchase popup is expected.
  if (lockedPanel) lockedPanel->SetActive(!unlocked);
  // A class outside these four draws nothing and leaves the old label in place.
  const std::string kind = ItemCardController::ItemClassName(*item);
  if (kind == "Jersey")
    DrawVariant(uiJersey.get(), item->SecondName);
  else if (kind == "Pants")
    DrawVariant(uiPants.get(), item->SecondName);
  else if (kind == "Boots")
    DrawVariant(uiBoots.get(), item->SecondName);
  else if (kind == "Emblem")
    DrawVariant(uiEmblem.get(), EmblemVariantPrefix + item->SecondName);
}

}  // namespace slamvik
