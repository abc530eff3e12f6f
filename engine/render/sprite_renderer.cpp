/*
 * Passes its sprite, world matrix, tint, flips and mask mode to the draw queue; without a sprite
 * it submits nothing and reports the base renderer's bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return Renderer::bounds();
  return sprite_->WorldBounds(transform().localToWorldMatrix());
}

void SpriteRenderer::Submit(DrawQueue& queue, const Projector& view) {
  if (!sprite_) return;
  queue.AddSprite(view, drawKey(mask_), sprite_, transform().localToWorldMatrix(), color_, flipX_, flipY_, effects());
}

}  // namespace engine
