/*
 * Puts one sprite on both boot images and, in LockedShade, on the two lock layers. Clearing comes
 * first, so a short code without a sprite leaves them blank; with no item the last picture stays.
 */
#include "src/lockerroom/ui_boots_controller.h"

#include "src/profile/boots.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIBootsController::Draw() {
  if (!item) return;
  ClearLayers({"Boot1", "Boot2", "Locked", "Locked/Locked"});
  SpriteManager* sprites = Sprites();
  spriteBase = sprites ? sprites->GetBootsSprite(item->ShortCode) : nullptr;
  if (spriteBase) {
    AssignSpriteToImage("Boot1", spriteBase, 1);
    AssignSpriteToImage("Boot2", spriteBase, 1);
    AssignSpriteToImage("Locked", spriteBase, LockedShade);
    AssignSpriteToImage("Locked/Locked", spriteBase, LockedShade);
  }
  ShowLockedPanel();
}

}  // namespace slamvik
