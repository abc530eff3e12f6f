#include "src/menu/chest_controller.h"

#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void ChestController::Awake() {
  if (!ClaimInstance()) return;
  MainGameDataHolder::ShowInPackPopup = [this](const std::vector<std::shared_ptr<Item>>& items) {
    if (panelOpen) return false;
    ShowPackPopup(items);
    return true;
  };
}

void ChestController::OnDestroy() {
  if (Current() == this) MainGameDataHolder::ShowInPackPopup = nullptr;
  ReleaseInstance();
}

void ChestController::ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) return;
  for (const auto& item : items) holder->UnlockItem(item, 1, true);
}

}  // namespace slamvik
