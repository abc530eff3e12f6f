/*
 * Turns the accessory set held in `item` into sprites on six child images. Draw() clears those
 * layers first, looks up each sprite by a name stem plus a number from the set, then colours the
 * ones it found, so an accessory without a sprite leaves its layer blank.
 */
#include "src/lockerroom/ui_accessory_set_controller.h"

#include "src/profile/accessory_set.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIAccessorySetController::Draw() {
  auto set = std::dynamic_pointer_cast<AccessorySet>(item);
  // Leaving before the clearing means that an item of another kind, or none, keeps the last
  // picture.
  if (!set) return;
  ClearLayers({"LeftArm", "RightArm", "LeftLeg", "RightLeg", "SockLeft", "SockRight"});
  SpriteManager* sprites = Sprites();
  // A LeftArmAccessory of 3 looks up "ArmAccessories3". Left and right share a stem, so the same
  // number gives the same picture on either side.
  auto fetch = [sprites](const char* stem, int n) -> std::shared_ptr<const Sprite> {
    return sprites ? sprites->GetCharacterSprite(stem + std::to_string(n)) : nullptr;
  };
  leftArmSprite = fetch("ArmAccessories", set->LeftArmAccessory);
  rightArmSprite = fetch("ArmAccessories", set->RightArmAccessory);
  leftLegSprite = fetch("LegAccessories", set->LeftLegAccessory);
  rightLegSprite = fetch("LegAccessories", set->RightLegAccessory);
  sockSprite = fetch("Sock", set->SockType);
  if (leftArmSprite) AssignSpriteToImage("LeftArm", leftArmSprite, set->LeftArmAccessoryCol);
  if (rightArmSprite) AssignSpriteToImage("RightArm", rightArmSprite, set->RightArmAccessoryCol);
  if (leftLegSprite) AssignSpriteToImage("LeftLeg", leftLegSprite, set->LeftLegAccessoryCol);
  if (rightLegSprite) AssignSpriteToImage("RightLeg", rightLegSprite, set->RightLegAccessoryCol);
  if (sockSprite) {
    AssignSpriteToImage("SockLeft", sockSprite, set->SockCol);
    AssignSpriteToImage("SockRight", sockSprite, set->SockCol);
  }
}

}  // namespace slamvik
