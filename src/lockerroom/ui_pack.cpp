/*
 * Looks up a pack's two sprites and hands them to whichever targets are set: a pack named "Gold"
 * uses "Gold" and "Gold_White". Without a sprite manager the targets keep their old art.
 */
#include "src/lockerroom/ui_pack.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIPack::Draw(const Pack& pack) {
  SpriteManager* sprites = SpriteManager::HasCurrent() ? SpriteManager::Current() : nullptr;
  if (!sprites) return;
  auto background = sprites->GetPackSprite(pack.Name);
  auto label = sprites->GetPackSprite(pack.Name + LabelSuffix);
  if (SpriteRenderer* r = bgSpriteRenderer) r->SetSprite(background);
  if (SpriteRenderer* r = labelSpriteRenderer) r->SetSprite(label);
  if (ui::Image* i = bgImage) i->SetSprite(background);
  if (ui::Image* i = labelImage) i->SetSprite(label);
}

}  // namespace slamvik
