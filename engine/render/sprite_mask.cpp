/*
 * Turns a mask's sprite into four projected corners plus a sorting range and queues them as one
 * entry; without a sprite it queues nothing.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_layer.h"

namespace engine {

Bounds SpriteMask::bounds() const {
  if (!sprite_) return Renderer::bounds();
  return sprite_->WorldBounds(transform().localToWorldMatrix());
}

void SpriteMask::Submit(DrawQueue& queue, const Projector& view) {
  if (!sprite_) return;
  Vector3 w[4];
  sprite_->WorldCorners(transform().localToWorldMatrix(), w);
  MaskEntry e;
  for (int i = 0; i < 4; ++i) {
    float depth = 0;
    // One corner that cannot be projected drops the whole mask for this view.
    if (!view.Project(w[i], e.shape.corners[i], depth)) return;
  }
  e.shape.sprite = sprite_;
  e.shape.alphaCutoff = alphaCutoff_;
  e.shape.maskId = instanceId();
  e.customRange = customRange_;
  // Ids are turned into places at each submit, so a changed layer order takes effect on the next
  // one.
  e.frontLayerValue = SortingLayer::GetLayerValueFromID(frontLayer_);
  e.frontOrder = frontOrder_;
  e.backLayerValue = SortingLayer::GetLayerValueFromID(backLayer_);
  e.backOrder = backOrder_;
  queue.AddMask(std::move(e));
}

}  // namespace engine
