/*
 * Converts between world, screen and viewport coordinates and keeps the list of existing cameras.
 * View takes a snapshot of the transform, lens and viewport, and CameraView does its conversions
 * from that copy, so later changes to the camera need a new View. Screen points have their origin
 * at the bottom left and carry the distance along the camera's forward axis in z.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
// Built on first use, so it is ready for whichever camera is constructed first.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> r;
  return r;
}
}  // namespace

bool CameraView::Project(Vector3 p, Vector2& pixel, float& depth) const {
  Vector3 q = worldToCamera_.MultiplyPoint3x4(p);
  if (q.z < near_ || q.z > far_) return false;
  Vector3 s = ToScreen(p);
  // Flips y, so this pixel counts from the top of the target, unlike the result of ToScreen.
  pixel = {s.x, targetHeight_ - s.y};
  depth = q.z;
  return true;
}

Vector3 CameraView::ToScreen(Vector3 world) const {
  Vector3 q = worldToCamera_.MultiplyPoint3x4(world);
  float nx, ny;
  if (orthographic_) {
    // The orthographic size is half the view's height: with size 5 and aspect 2, x = 10 gives 1,
    // the right edge.
    nx = q.x / (orthographicSize_ * aspect_);
    ny = q.y / orthographicSize_;
  } else {
    // Avoids dividing by zero at the camera's own plane. Points behind keep their negative z and
    // come out mirrored, so callers must check z.
    float z = std::fabs(q.z) < 1e-6f ? 1e-6f : q.z;
    nx = q.x / (z * tanHalfFov_ * aspect_);
    ny = q.y / (z * tanHalfFov_);
  }
  const Rect& v = viewportBottomLeft_;
  // Maps -1..1 onto the viewport. The depth is passed on because ToWorld needs it to find the
  // point again.
  return {v.x + (nx * 0.5f + 0.5f) * v.width, v.y + (ny * 0.5f + 0.5f) * v.height, q.z};
}

Vector3 CameraView::ToWorld(Vector3 screen) const {
  const Rect& v = viewportBottomLeft_;
  float nx = v.width > 0 ? ((screen.x - v.x) / v.width - 0.5f) * 2.0f : 0.0f;
  float ny = v.height > 0 ? ((screen.y - v.y) / v.height - 0.5f) * 2.0f : 0.0f;
  Vector3 q;
  if (orthographic_)
    q = {nx * orthographicSize_ * aspect_, ny * orthographicSize_, screen.z};
  else
    q = {nx * screen.z * tanHalfFov_ * aspect_, ny * screen.z * tanHalfFov_, screen.z};
  return cameraToWorld_.MultiplyPoint3x4(q);
}

float CameraView::PixelsPerUnit(float depth) const {
  if (orthographic_) return viewportBottomLeft_.height / (2.0f * orthographicSize_);
  float d = std::max(depth, 1e-4f);
  // With a 90 degree field of view, a viewport 1080 high and depth 5, one unit covers 1080 / (2 *
  // 5 * 1) = 108 pixels.
  return viewportBottomLeft_.height / (2.0f * d * tanHalfFov_);
}

Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() { std::erase(Registry(), this); }

const std::vector<Camera*>& Camera::registry() { return Registry(); }

int Camera::targetWidth() const { return target_ ? target_->width() : Screen::width(); }
int Camera::targetHeight() const { return target_ ? target_->height() : Screen::height(); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  // Clamps the far corner, not the size, so a rect partly off the target is cut: x -0.25 with
  // width 0.5 leaves 0 to 0.25.
  float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

CameraView Camera::View() const {
  CameraView v;
  const Transform& t = transform();
  // Unit scale keeps the object's own scale out of the view.
  v.cameraToWorld_ = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
  v.worldToCamera_ = v.cameraToWorld_.inverse();
  v.orthographic_ = orthographic_;
  v.orthographicSize_ = orthographicSize_;
  v.tanHalfFov_ = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  v.aspect_ = aspect();
  v.near_ = near_;
  v.far_ = far_;
  v.viewportBottomLeft_ = pixelRect();
  v.targetHeight_ = static_cast<float>(targetHeight());
  const Rect& b = v.viewportBottomLeft_;
  v.viewportTopLeft_ = {b.x, v.targetHeight_ - b.y - b.height, b.width, b.height};
  return v;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 s = WorldToScreenPoint(world);
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  Rect r = pixelRect();
  return ScreenToWorldPoint({r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  CameraView v = View();
  // Orthographic rays start on the near plane and run parallel; perspective rays all start at the
  // camera's position.
  Vector3 a = orthographic_ ? v.ToWorld({screen.x, screen.y, near_}) : transform().position();
  Vector3 b = v.ToWorld({screen.x, screen.y, orthographic_ ? near_ + 1.0f : 1.0f});
  return {a, (b - a).normalized()};
}

Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->alive() && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->alive() && c->isActiveAndEnabled()) out.push_back(c);
  // Cameras drawing into a texture come first, then lower depth; equal ones keep their order of
  // creation.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
    bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->depth() < b->depth();
  });
  return out;
}

}  // namespace engine
