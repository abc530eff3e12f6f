#pragma once
// A sprite mask: the alpha of its sprite (above the cutoff) is where masked renderers show
// (visible inside) or hide (visible outside). With a custom range it affects only renderers
// sorted after (back layer, back order) and up to (front layer, front order); without one,
// every masked renderer.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask final : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  float alphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float c) { alphaCutoff_ = Mathf::Clamp01(c); }

  bool isCustomRangeActive() const { return customRange_; }
  void SetCustomRangeActive(bool on) { customRange_ = on; }
  int frontSortingLayerID() const { return frontLayer_; }
  void SetFrontSortingLayerID(int id) { frontLayer_ = id; }
  int frontSortingOrder() const { return frontOrder_; }
  void SetFrontSortingOrder(int o) { frontOrder_ = o; }
  int backSortingLayerID() const { return backLayer_; }
  void SetBackSortingLayerID(int id) { backLayer_ = id; }
  int backSortingOrder() const { return backOrder_; }
  void SetBackSortingOrder(int o) { backOrder_ = o; }

  Bounds bounds() const override;
  // Adds the mask shape (masks draw nothing themselves).
  void Submit(DrawQueue& queue, const Projector& view) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
  bool customRange_ = false;
  int frontLayer_ = 0, frontOrder_ = 0, backLayer_ = 0, backOrder_ = 0;
};

}  // namespace engine
