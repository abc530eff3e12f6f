/*
 * Projects world geometry into target pixels, collects it as draw requests and puts them in
 * painting order. AddSprite reduces to AddQuad, and each of AddQuad, AddLines and AddTriangles
 * projects its points, stamps the sort key with their mean depth and hands the request to Add,
 * which numbers it. Finish then sorts the whole list and settles masks, so requests and masks have
 * to be in before it runs; Clear empties the queue and restarts the numbering for the next view.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sorting_layer.h"

namespace engine {

namespace {
Rect BoxOf(const Vector2* p, size_t n) {
  if (n == 0) return {};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (size_t i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Touches(const Rect& a, const Rect& b) {
  return a.xMax() >= b.xMin() && a.xMin() <= b.xMax() && a.yMax() >= b.yMin() && a.yMin() <= b.yMax();
}

// (value, order) after back and up to front.
bool InRange(const MaskEntry& m, int value, int order) {
  if (!m.customRange) return true;
  auto after = [](int v, int o, int bv, int bo) { return v > bv || (v == bv && o > bo); };
  // Layer value weighs first, order second. With back (0, 0) and front (0, 5), order 0 is out, 1
  // to 5 are in, and layer 1 is out whatever its order.
  bool afterBack = after(value, order, m.backLayerValue, m.backOrder);
  bool upToFront = !after(value, order, m.frontLayerValue, m.frontOrder);
  return afterBack && upToFront;
}

// Splits [0, 1] of a sprite along one axis where the sampled texture coordinate
// u * scale + offset crosses a whole number. Each piece: local fractions and sampled fractions.
struct Piece {
  float a, b;    // along the sprite
  float sa, sb;  // sampled, within [0, 1]
};
std::vector<Piece> WrapPieces(float offset, float scale) {
  std::vector<Piece> out;
  if (!(std::fabs(scale) > 1e-4f)) scale = 1e-4f;
  float start = offset, end = offset + scale;
  float lo = std::min(start, end), hi = std::max(start, end);
  float cell = std::floor(lo);
  for (int guard = 0; cell < hi && guard < 64; ++guard, cell += 1.0f) {
    float s0 = std::max(lo, cell), s1 = std::min(hi, cell + 1.0f);
    if (s1 - s0 <= 1e-6f) continue;
    float a = (s0 - start) / (end - start), b = (s1 - start) / (end - start);
    Piece p{a, b, s0 - cell, s1 - cell};
    // A negative scale runs the span backwards. Swapping both pairs keeps a below b along the
    // sprite but leaves sa above sb, so the source rectangle gets a negative extent.
    if (a > b) p = {b, a, s1 - cell, s0 - cell};
    out.push_back(p);
  }
  if (out.empty()) out.push_back({0, 1, 0, 1});
  return out;
}
}  // namespace

QuadFit FitQuad(const Vector2 (&c)[4], float tolerance) {
  QuadFit f;
  Vector2 ex = c[1] - c[0];
  Vector2 ey = c[3] - c[0];
  float w = ex.magnitude(), h = ey.magnitude();
  f.center = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  f.size = {w, h};
  // A collapsed quad has no usable direction, and the skew below divides by w, so it leaves with
  // angle 0 and counts as exact.
  if (w < 1e-6f || h < 1e-6f) {
    f.exact = true;
    return f;
  }
  float cross = ex.x * ey.y - ex.y * ey.x;
  // Screen y points down, so an upright quad gives a negative cross product: ex (10, 0) and ey (0,
  // -10) make -100. A positive one means mirrored, and negating ex recovers the angle before the
  // mirroring; a vertical flip therefore comes out as a horizontal flip plus a half turn.
  f.flip = cross > 0;
  Vector2 along = f.flip ? -ex : ex;
  f.angle = std::atan2(along.y, along.x) * Mathf::Rad2Deg;
  float parallelogramError = (c[2] - (c[0] + ex + ey)).magnitude();
  // How far ey leans along ex, in pixels, so the one tolerance serves both errors.
  float skew = std::fabs(Vector2::Dot(ex, ey)) / w;
  f.exact = parallelogramError <= tolerance && skew <= tolerance;
  return f;
}

Rect DrawRequest::Bounds() const {
  switch (kind) {
    case DrawKind::Quad: {
      Rect r = BoxOf(corners, 4);
      float o = outlineThickness;
      return {r.x - o, r.y - o, r.width + 2 * o, r.height + 2 * o};
    }
    case DrawKind::Triangles: {
      std::vector<Vector2> p;
      p.reserve(vertices.size());
      for (auto& v : vertices) p.push_back(v.position);
      return BoxOf(p.data(), p.size());
    }
    case DrawKind::Lines:
      return BoxOf(points.data(), points.size());
  }
  return {};
}

void DrawQueue::Clear() {
  requests_.clear();
  masks_.clear();
  sequence_ = 0;
}

void DrawQueue::Stamp(DrawRequest& r, const DrawKey& key, float depth) const {
  r.sortingLayerId = key.sortingLayerId;
  r.sortingLayerValue = SortingLayer::GetLayerValueFromID(key.sortingLayerId);
  r.sortingOrder = key.sortingOrder;
  r.sourceId = key.sourceId;
  r.maskInteraction = key.maskInteraction;
  r.depth = depth;
}

void DrawQueue::Add(DrawRequest request) {
  request.sequence = sequence_++;
  requests_.push_back(std::move(request));
}

void DrawQueue::AddMask(MaskEntry mask) { masks_.push_back(std::move(mask)); }

void DrawQueue::Finish() {
  std::stable_sort(requests_.begin(), requests_.end(), [](const DrawRequest& a, const DrawRequest& b) {
    if (a.sortingLayerValue != b.sortingLayerValue) return a.sortingLayerValue < b.sortingLayerValue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  // With no masks at all, inside-only requests have nothing to show through and go; outside-only
  // ones stay as they are. Requests that bring their own masks are exempt here and below.
  if (masks_.empty()) {
    std::erase_if(requests_, [](const DrawRequest& r) {
      return r.maskInteraction == MaskInteraction::VisibleInsideMask && !r.ownMasks;
    });
    return;
  }
  std::vector<Rect> maskBoxes;
  maskBoxes.reserve(masks_.size());
  for (auto& m : masks_) maskBoxes.push_back(BoxOf(m.shape.corners, 4));
  std::vector<DrawRequest> kept;
  kept.reserve(requests_.size());
  for (auto& r : requests_) {
    if (r.maskInteraction != MaskInteraction::None && !r.ownMasks) {
      // Box overlap is a cheap first test: a rotated mask may be kept without covering a pixel,
      // but one that truly overlaps passes.
      Rect box = r.Bounds();
      r.masks.clear();
      for (size_t i = 0; i < masks_.size(); ++i)
        if (InRange(masks_[i], r.sortingLayerValue, r.sortingOrder) && Touches(maskBoxes[i], box))
          r.masks.push_back(masks_[i].shape);
      if (r.maskInteraction == MaskInteraction::VisibleInsideMask && r.masks.empty()) continue;
    }
    kept.push_back(std::move(r));
  }
  requests_.swap(kept);
}

bool DrawQueue::AddQuad(const Projector& view, const DrawKey& key, std::shared_ptr<const Texture> texture, Rect source,
                        const Vector3 (&world)[4], Color color, const MaterialEffects* effects,
                        std::shared_ptr<const Sprite> sprite) {
  DrawRequest r;
  float depthSum = 0;
  for (int i = 0; i < 4; ++i) {
    float d = 0;
    // One corner that cannot be projected rejects the whole quad; nothing is clipped.
    if (!view.Project(world[i], r.corners[i], d)) return false;
    depthSum += d;
  }
  Rect box = BoxOf(r.corners, 4);
  if (!Touches(box, view.viewport()) || box.width * box.height <= 0) return false;
  Stamp(r, key, depthSum * 0.25f);
  r.kind = DrawKind::Quad;
  r.texture = std::move(texture);
  r.sprite = std::move(sprite);
  r.source = source;
  r.fit = FitQuad(r.corners, view.fitTolerance());
  r.color = color;
  if (effects) {
    r.color = color * effects->tint;
    r.grayscale = effects->grayscale;
    r.flashAmount = effects->flashAmount;
    r.flashColor = effects->flashColor;
    r.outlineThickness = effects->outlineThickness;
    r.outlineColor = effects->outlineColor;
    if (effects->additive) r.blend = BlendMode::Additive;
  }
  Add(std::move(r));
  return true;
}

bool DrawQueue::AddSprite(const Projector& view, const DrawKey& key, const std::shared_ptr<const Sprite>& sprite,
                          const Matrix4x4& localToWorld, Color color, bool flipX, bool flipY,
                          const MaterialEffects* effects) {
  if (!sprite || !sprite->texture()) return false;
  const Vector2 mn = sprite->localMin(), mx = sprite->localMax();
  const Rect& src = sprite->rect();
  const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  // Flipping before the matrix mirrors about the local origin: a box from -1 to 3 becomes 1 to -3,
  // with the corner order kept, so FitQuad sees the flip.
  auto corner = [&](float x, float y) { return localToWorld.MultiplyPoint3x4(Vector3(x * fx, y * fy, 0)); };

  const bool wraps = effects && sprite->texture()->wrapMode == WrapMode::Repeat &&
                     (effects->textureOffset != Vector2::zero() || effects->textureScale != Vector2::one());
  if (!wraps) {
    Vector3 w[4] = {corner(mn.x, mn.y), corner(mx.x, mn.y), corner(mx.x, mx.y), corner(mn.x, mx.y)};
    return AddQuad(view, key, sprite->texture(), src, w, color, effects, sprite);
  }
  bool any = false;
  for (const Piece& px : WrapPieces(effects->textureOffset.x, effects->textureScale.x)) {
    for (const Piece& py : WrapPieces(effects->textureOffset.y, effects->textureScale.y)) {
      // The local fractions place the piece inside the sprite's box, the sampled ones cut its
      // source: with a source 100 pixels high, sampling 0.25 to 1 takes rows 0 to 75 from the top.
      float x0 = mn.x + (mx.x - mn.x) * px.a, x1 = mn.x + (mx.x - mn.x) * px.b;
      float y0 = mn.y + (mx.y - mn.y) * py.a, y1 = mn.y + (mx.y - mn.y) * py.b;
      // Sampled v runs bottom-up; texture rows run top-down.
      Rect part(src.x + src.width * px.sa, src.y + src.height * (1.0f - py.sb), src.width * (px.sb - px.sa),
                src.height * (py.sb - py.sa));
      Vector3 w[4] = {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
      // This form calls AddQuad every time, so neither a piece already added nor one off view
      // stops the rest.
      any |= AddQuad(view, key, sprite->texture(), part, w, color, effects, sprite);
    }
  }
  return any;
}

bool DrawQueue::AddLines(const Projector& view, const DrawKey& key, const std::vector<Vector3>& points, Color color,
                         bool closed) {
  if (points.size() < 2) return false;
  DrawRequest r;
  float depthSum = 0;
  for (const Vector3& p : points) {
    Vector2 px;
    float d = 0;
    if (!view.Project(p, px, d)) return false;
    r.points.push_back(px);
    depthSum += d;
  }
  Stamp(r, key, depthSum / static_cast<float>(points.size()));
  r.kind = DrawKind::Lines;
  r.color = color;
  r.closed = closed;
  Add(std::move(r));
  return true;
}

bool DrawQueue::AddTriangles(const Projector& view, const DrawKey& key, const std::vector<Vector3>& points,
                             const std::vector<Color>& colors) {
  if (points.size() < 3) return false;
  DrawRequest r;
  float depthSum = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    DrawVertex v;
    float d = 0;
    if (!view.Project(points[i], v.position, d)) return false;
    // A short colour list repeats its last entry, and an empty one gives white.
    v.color = i < colors.size() ? colors[i] : (colors.empty() ? Color::white() : colors.back());
    r.vertices.push_back(v);
    depthSum += d;
  }
  // Leftover points that make no full triangle are cut: 7 points give 6 vertices.
  size_t n = points.size() - points.size() % 3;
  r.vertices.resize(n);
  Stamp(r, key, depthSum / static_cast<float>(points.size()));
  r.kind = DrawKind::Triangles;
  Add(std::move(r));
  return true;
}

}  // namespace engine
