#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return Renderer::bounds();
  Vector3 c[4];
  sprite_->WorldCorners(transform().localToWorldMatrix(), c);
  return Bounds::FromPoints(c, 4);
}

void SpriteRenderer::Submit(DrawQueue& queue, const Projector& view) {
  if (!sprite_) return;
  queue.AddSprite(view, drawKey(mask_), sprite_, transform().localToWorldMatrix(), color_, flipX_, flipY_, effects());
}

}  // namespace engine
