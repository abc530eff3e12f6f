/*
 * Holds a canvas's settings and turns them into its root's rectangle and world pose. Setters that
 * affect placement store the value and, on an enabled root, run PlaceRoot at once, while the
 * sorting setters just store theirs. A nested canvas climbs its parents to find the root and reads
 * the scale factor and camera there, so its own copies of those have no effect while it is nested.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
bool Usable(const Camera* c) { return c && c->isActiveAndEnabled() && !c->targetTexture(); }
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  if (isActiveAndEnabled() && isRootCanvas()) PlaceRoot();
}

void Canvas::SetWorldCamera(Camera* camera) {
  camera_ = camera;
  if (isActiveAndEnabled() && isRootCanvas()) PlaceRoot();
}

void Canvas::SetPlaneDistance(float d) {
  planeDistance_ = d;
  if (isActiveAndEnabled() && isRootCanvas()) PlaceRoot();
}

void Canvas::SetSortingLayerID(int id) {
  if (!SortingLayer::IsValid(id)) {
    Log::Warning(Log::Text("Canvas '", name(), "': unknown sorting layer id ", id));
    return;
  }
  sortingLayerId_ = id;
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }

void Canvas::SetSortingLayerName(std::string_view n) {
  int id = SortingLayer::NameToID(n);
  if (id < 0) {
    Log::Warning(Log::Text("Canvas '", name(), "': unknown sorting layer '", n, "'"));
    return;
  }
  sortingLayerId_ = id;
}

void Canvas::SetSortingOrder(int order) { sortingOrder_ = std::clamp(order, -32768, 32767); }

float Canvas::scaleFactor() const { return rootCanvas()->scaleFactor_; }

void Canvas::SetScaleFactor(float factor) {
  // Negated so that NaN is refused along with zero and negative values; PlaceRoot divides by this
  // factor.
  if (!(factor > 0)) return;
  scaleFactor_ = factor;
  if (isActiveAndEnabled() && isRootCanvas()) PlaceRoot();
}

Canvas* Canvas::parentCanvas() const {
  const Transform* p = transform().parent();
  // The search begins at the parent's object, so a canvas cannot find itself and the climb in
  // rootCanvas ends.
  return p ? p->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return c;
}

const Canvas* Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

const Canvas& Canvas::sortingCanvas() const {
  const Canvas* c = this;
  // Stops at the nearest canvas that overrides sorting, or at the root, whose sorting counts
  // whatever its flag says.
  while (!c->overrideSorting_) {
    const Canvas* p = c->parentCanvas();
    if (!p) break;
    c = p;
  }
  return *c;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* c = root->camera_.get();
  return Usable(c) ? c : nullptr;
}

Rect Canvas::pixelRect() const {
  if (Camera* c = eventCamera()) return c->pixelRect();
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

RectTransform& Canvas::rectTransform() { return RectTransform::Of(gameObject()); }

void Canvas::ForceUpdateCanvases() {
  if (CanvasSystem* s = CanvasSystem::Existing()) s->UpdateCanvases(true);
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
  CanvasSystem::Get()->Register(this);
  if (isRootCanvas()) {
    // The scaler goes first, so the placement below divides by an up-to-date factor.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Apply();
    PlaceRoot();
  }
}

void Canvas::OnDisable() {
  if (CanvasSystem* s = CanvasSystem::Existing()) s->Unregister(this);
}

void Canvas::PlaceRoot() {
  if (!isRootCanvas()) return;
  RectTransform& rt = rectTransform();
  const Rect px = pixelRect();
  const float sf = scaleFactor_;
  // With both anchors on one point the size delta is the full size: 1920 by 1080 pixels at factor
  // 1.5 gives 1280 by 720 units.
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({px.width / sf, px.height / sf});

  Transform& t = transform();
  Vector3 position;
  Quaternion rotation;
  float scale = sf;
  if (Camera* cam = eventCamera()) {
    const Transform& ct = cam->transform();
    const float d = planeDistance_;
    const float worldHeight = cam->orthographic() ? 2.0f * cam->orthographicSize()
                                                  : 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // The rectangle is px.height / sf units tall, so this scale makes it worldHeight tall. With
    // orthographic size 5, 1000 pixels and factor 2, the scale is 10 * 2 / 1000 = 0.02, and 500
    // units come to 10 world units.
    scale = px.height > 0 ? worldHeight * sf / px.height : 1.0f;
    position = ct.position() + ct.forward() * d;
    rotation = ct.rotation();
  } else {
    position = {px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0};
  }
  const Vector3 was = t.position();
  // Placement is repeated every frame, so each setter is called just when its value differs and a
  // root that has not moved is left untouched.
  if (was.x != position.x || was.y != position.y || was.z != position.z) t.SetPosition(position);
  if (t.rotation() != rotation) t.SetRotation(rotation);
  const Vector3 s(scale, scale, scale);
  const Vector3 ls = t.localScale();
  if (ls.x != s.x || ls.y != s.y || ls.z != s.z) t.SetLocalScale(s);
}

}  // namespace engine::ui
