/*
 * Awake sets up an image and a private camera; LateUpdate then fits the camera and its texture to
 * the rectangle each frame, so moves and resizes are followed.
 */
#include "src/shell/ui/world_view_image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace slamvik {

void WorldViewImage::Awake() {
  image_ = GetComponent<ui::RawImage>();
  if (!image_) image_ = gameObject().AddComponent<ui::RawImage>();
  // The picture must not take presses meant for the interface.
  image_->SetRaycastTarget(false);
  GameObject* holder = GameObject::Create("ViewCamera", &transform());
  Camera* camera = holder->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0, 0, 0, 0));  // the panel shows around the sprites
  camera->SetNearClipPlane(0.1f);
  // With the camera 100 units before the plane, a far clip of 200 puts the plane mid-range.
  camera->SetFarClipPlane(CameraDistance * 2);
  camera_ = camera;
}

void WorldViewImage::LateUpdate() {
  Camera* camera = camera_;
  ui::RawImage* image = image_;
  if (!camera || !image) return;
  Vector3 corners[4];
  ui::RectTransform::Of(gameObject()).GetWorldCorners(corners);
  const Vector3 across = corners[3] - corners[0], up = corners[1] - corners[0];
  const float width = across.magnitude(), height = up.magnitude();
  // A collapsed rectangle would ask for an empty texture, so the last one is kept.
  if (width < 1 || height < 1) return;
  // An overlay's world units are screen pixels: one texel per pixel keeps the sprites sharp.
  const int w = std::min(static_cast<int>(std::lround(width)), MaxTextureSide);
  const int h = std::min(static_cast<int>(std::lround(height)), MaxTextureSide);
  // Reallocates only when the pixel size changes, and both camera and image must then get the new
  // texture.
  if (!texture_ || texture_->width() != w || texture_->height() != h) {
    texture_ = std::make_shared<RenderTexture>(w, h, "WorldViewImage");
    camera->SetTargetTexture(texture_);
    image->SetTexture(texture_);
  }
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  camera->transform().SetPosition(centre - Vector3{0, 0, CameraDistance});
  camera->transform().SetRotation(Quaternion::identity());
  // Orthographic size is half the view's height: a rectangle 200 high needs 100.
  camera->SetOrthographicSize(height * 0.5f);
}

}  // namespace slamvik
