#pragma once
// Shows in a RawImage the world sprites placed behind its rectangle: the characters a panel
// holds under its interface are world sprites, which the screen's cameras do not see there.
// A camera of its own renders that rectangle of the world into a render texture of the
// rectangle's size on screen, while the object is active.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "src/slamvik.h"

namespace slamvik {

class WorldViewImage final : public Component {
 public:
  static constexpr float CameraDistance = 100;  // in front of the interface's plane
  static constexpr int MaxTextureSide = 4096;

  void Awake() override;
  void LateUpdate() override;

  Camera* viewCamera() const { return camera_.get(); }
  const std::shared_ptr<RenderTexture>& texture() const { return texture_; }

 private:
  Ref<Camera> camera_;
  Ref<ui::RawImage> image_;
  std::shared_ptr<RenderTexture> texture_;
};

}  // namespace slamvik
