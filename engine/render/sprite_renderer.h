#pragma once
// Draws one sprite on its object's transform, tinted, optionally flipped about its pivot, and
// visible everywhere, only inside sprite masks or only outside them.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class SpriteRenderer final : public Renderer, public FadeTarget {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Fades change the colour's alpha.
  float fadeAlpha() const override { return color_.a; }
  void SetFadeAlpha(float alpha) override { color_.a = alpha; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  MaskInteraction maskInteraction() const { return mask_; }
  void SetMaskInteraction(MaskInteraction m) { mask_ = m; }
  // The sprite's size in local units (zero without a sprite).
  Vector2 size() const { return sprite_ ? sprite_->size() : Vector2::zero(); }

  // World box of the drawn quad.
  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Projector& view) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
  MaskInteraction mask_ = MaskInteraction::None;
};

}  // namespace engine
