/*
 * Finds an emblem sprite by trying several names, then puts it on the emblem layer and, in
 * LockedShade, on the lock layer. If no name matches, neither layer is touched. The mirroring
 * comes last and runs even without an item.
 */
#include "src/lockerroom/ui_emblem_controller.h"

#include <cmath>

#include "engine/culture/text_case.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIEmblemController::OnEnable() {
  if (drawOnEnable) Draw();
}

void UIEmblemController::Draw() {
  if (item) {
    SpriteManager* sprites = Sprites();
    // Emblem sprites are named in upper case.
    const std::string code = Culture::ToUpper(item->ShortCode);
    spriteBase = nullptr;
    if (sprites) {
      // For code "abc" and variant 3 the names tried are "ABC3", "ABC1" and then the team emblem
      // "ABC".
      spriteBase = sprites->GetEmblemVariantSprite(code + std::to_string(variant));
      if (!spriteBase) spriteBase = sprites->GetEmblemVariantSprite(code + "1");
      if (!spriteBase) spriteBase = sprites->GetTeamEmblemSprite(code);
    }
    if (item->FirstName == "DEFAULT") emblemColor = DefaultEmblemGrey;
    if (spriteBase) {
      AssignSpriteToImage("Emblem", spriteBase, emblemColor);
      AssignSpriteToImage("Locked", spriteBase, LockedShade);
    }
    ShowLockedPanel();
  }
  ApplyFlip();
}

void UIEmblemController::ApplyFlip() {
  if (transform().childCount() == 0) return;
  Transform& first = *transform().GetChild(0);
  Vector3 s = first.localScale();
  // Taking the absolute value first makes redraws repeatable: a scale of 2 becomes -2 and stays
  // -2, where a plain negation would flip it back.
  s.x = drawFlipped ? -std::fabs(s.x) : std::fabs(s.x);
  first.SetLocalScale(s);
}

}  // namespace slamvik
