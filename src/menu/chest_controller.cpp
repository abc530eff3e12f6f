#include "src/menu/chest_controller.h"

#include "src/profile/main_game_data_holder.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void ChestController::Awake() { PublishInstance(instance, this); }

void ChestController::OnDestroy() { ClearInstance(instance, this); }

void ChestController::ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items) {
  MainGameDataHolder* holder = MainGameDataHolder::i.get();
  if (!holder) return;
  for (const auto& item : items) holder->UnlockItem(item, 1, true);
}

}  // namespace slamvik
