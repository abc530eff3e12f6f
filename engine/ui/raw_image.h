#pragma once
// Draws a texture, or the part `uvRect` of it (0..1 from its bottom-left), stretched over its
// rectangle. The texture may be a render texture: a camera's picture-in-picture view shows
// here the frame after that camera drew it.

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class RawImage final : public Graphic {
 public:
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> t) { texture_ = std::move(t); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  void Populate(UiMesh& mesh) override;

 private:
  std::shared_ptr<const Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
