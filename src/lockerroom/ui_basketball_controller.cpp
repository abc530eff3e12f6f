#include "src/lockerroom/ui_basketball_controller.h"

#include "engine/ui/image.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIBasketballController::Draw() {
  shownShortCode = item ? item->ShortCode : std::string();
  ui::Image* image = ballImage;
  SpriteManager* sprites = SpriteManager::HasCurrent() ? SpriteManager::Current() : nullptr;
  if (!image) return;
  image->SetSprite(item && sprites ? sprites->GetBasketballSprite(item->ShortCode) : nullptr);
  image->SetEnabled(item != nullptr);
}

}  // namespace slamvik
