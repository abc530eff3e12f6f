/*
 * Redraws the pack button when the profile's chests change and when it is enabled, treating a
 * missing profile holder as no packs.
 */
#include "src/menu/pack_button_controller.h"

#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void PackButtonController::Awake() {
  Listen(MainGameDataHolder::OnUserChestsUpdated, [this] { Draw(); });
}

void PackButtonController::Draw() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const bool anyPack = holder && !holder->ProfileData->userChests.empty();
  if (emptyIcon) emptyIcon->SetActive(!anyPack);
  if (hand) hand->SetActive(anyPack);
  // The trigger is skipped on an inactive object, whose animator does not run.
  if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("Focus");
}

}  // namespace slamvik
