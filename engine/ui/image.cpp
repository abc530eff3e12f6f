/*
 * Builds the geometry of a sprite, or of a plain colour when there is none, as a whole, nine-part,
 * linearly filled or radially filled rectangle. Populate takes the area from DrawingRect and lets
 * the image type choose the builder that adds quads or triangles to the mesh. Positions are in
 * local units with y up, while texture rows run down, so the builders flip the vertical direction.
 * Sprite pixels become canvas units through the canvas's reference pixels per unit divided by the
 * sprite's own.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Texture coordinates (0..1, v down) of a point of `r` on the sprite's rectangle `s`.
Vector2 UvOf(Vector2 p, const Rect& r, const Rect& s, float tw, float th) {
  const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
  const float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
  // The v axis is flipped, so the top of `r` reads the sprite's first row and the bottom its last.
  return {(s.x + u * s.width) / tw, (s.y + (1.0f - v) * s.height) / th};
}

UiQuad Quad(std::shared_ptr<const Texture> texture, Rect source, float x0, float y0, float x1, float y1, Color c) {
  UiQuad q;
  q.texture = std::move(texture);
  q.source = source;
  q.corners[0] = {x0, y0};
  q.corners[1] = {x1, y0};
  q.corners[2] = {x1, y1};
  q.corners[3] = {x0, y1};
  q.color = c;
  return q;
}

// Where a ray from `c` at `degrees` leaves the rectangle `r` (c inside or on its edge).
Vector2 Exit(Vector2 c, float degrees, const Rect& r) {
  const float a = degrees * Mathf::Deg2Rad;
  const Vector2 d(std::cos(a), std::sin(a));
  float t = std::numeric_limits<float>::infinity();
  // The smallest distance to a side the ray heads for is where it leaves. Components near zero are
  // skipped: the cosine of 90 degrees is not exactly 0 in floats, and from a corner such a remnant
  // would end the ray at once.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (!std::isfinite(t)) t = 0;
  return c + d * t;
}
}  // namespace

Vector2 Image::nativeSize() const {
  if (!sprite_) return {};
  const Canvas* c = canvas();
  const float ref = c ? c->referencePixelsPerUnit() : 100.0f;
  // A sprite 64 pixels wide with 50 pixels per unit is 128 units wide on a canvas with a reference
  // of 100.
  const float k = ref / sprite_->pixelsPerUnit();
  return {sprite_->rect().width * k, sprite_->rect().height * k};
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // With both anchors on one point the size delta is the size itself, not an addition to the
  // parent's.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(nativeSize());
}

LayoutSizes Image::layoutSizes(Axis axis) const {
  const Vector2 n = nativeSize();
  LayoutSizes s;
  s.min = 0;
  if (type_ == Type::Sliced && sprite_) {
    const Vector2 k(n.x / std::max(1.0f, sprite_->rect().width), n.y / std::max(1.0f, sprite_->rect().height));
    // A sliced image must keep room for its two borders on the axis, converted from pixels to
    // canvas units as PopulateSliced does.
    s.min = axis == Axis::Horizontal ? (border_.x + border_.z) * k.x / ppuMultiplier_
                                     : (border_.y + border_.w) * k.y / ppuMultiplier_;
  }
  s.preferred = axis == Axis::Horizontal ? n.x : n.y;
  s.flexible = -1;
  return s;
}

Rect Image::DrawingRect() const {
  const RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  // Sliced images ignore the aspect setting, since their middle parts are meant to stretch.
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return r;
  const float spriteRatio = sprite_->rect().width / std::max(1.0f, sprite_->rect().height);
  if (r.height <= 0 || spriteRatio <= 0) return r;
  if (r.width / r.height > spriteRatio) {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    // The space given up is split by the pivot. A 200 by 100 rectangle with a square sprite
    // becomes 100 wide, and a pivot of 0.5 moves it in by 50.
    r.x += (old - r.width) * rt.pivot().x;
  } else {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * rt.pivot().y;
  }
  return r;
}

void Image::Populate(UiMesh& mesh) {
  const Rect r = DrawingRect();
  if (r.width <= 0 || r.height <= 0) return;
  const Color c = drawColor();
  const bool plain = !sprite_ || !sprite_->texture();
  // Filled images go on even without a sprite, because the fill has to cut the white rectangle
  // too. For the other types this return guarantees that sprite_ and its texture exist below.
  if (plain && type_ != Type::Filled) {
    const auto& white = WhiteTexture();
    mesh.Add(Quad(white, Rect(0, 0, static_cast<float>(white->width()), static_cast<float>(white->height())), r.xMin(),
                  r.yMin(), r.xMax(), r.yMax(), c));
    return;
  }
  // A plain colour fills the same part of its rectangle as a sprite would.
  static const Sprite whiteSprite(
      "White", WhiteTexture(),
      Rect(0, 0, static_cast<float>(WhiteTexture()->width()), static_cast<float>(WhiteTexture()->height())));
  const Sprite& sprite = plain ? whiteSprite : *sprite_;
  switch (type_) {
    case Type::Simple:
      mesh.Add(UiSprite{sprite_, r, c});
      break;
    case Type::Sliced:
      PopulateSliced(mesh, r, c);
      break;
    case Type::Filled:
      if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical)
        PopulateFilled(mesh, sprite, r, c);
      else
        PopulateRadial(mesh, sprite, r, c);
      break;
  }
}

// Cuts the rectangle into three columns and three rows: corners keep their scale, edges stretch
// along one axis and the centre along both. Border components are left, bottom, right and top, in
// that order.
void Image::PopulateSliced(UiMesh& mesh, Rect r, Color c) const {
  const Rect s = sprite_->rect();
  const Canvas* cv = canvas();
  const float k = (cv ? cv->referencePixelsPerUnit() : 100.0f) / sprite_->pixelsPerUnit() / ppuMultiplier_;
  float bl = border_.x * k, bb = border_.y * k, br = border_.z * k, bt = border_.w * k;
  // Borders too wide for the rectangle shrink in proportion so they meet without overlapping: two
  // of 30 in a width of 40 become 20 each.
  if (bl + br > r.width && bl + br > 0) {
    const float f = r.width / (bl + br);
    bl *= f;
    br *= f;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    const float f = r.height / (bb + bt);
    bb *= f;
    bt *= f;
  }
  const float x[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  const float y[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  const float u[4] = {s.xMin(), s.xMin() + border_.x, s.xMax() - border_.z, s.xMax()};
  // Texture rows run down: the sprite's bottom edge is its rectangle's yMax.
  const float v[4] = {s.yMax(), s.yMax() - border_.y, s.yMin() + border_.w, s.yMin()};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      if (x[i + 1] - x[i] <= 0 || y[j + 1] - y[j] <= 0) continue;
      // `v` falls as `j` rises, so the upper line of the cell, `v[j + 1]`, is the source's start.
      const Rect source(u[i], v[j + 1], u[i + 1] - u[i], v[j] - v[j + 1]);
      if (source.width <= 0 || source.height <= 0) continue;
      mesh.Add(Quad(sprite_->texture(), source, x[i], y[j], x[i + 1], y[j + 1], c));
    }
  }
}

// Position and source are cut by the same fraction, so the sprite is uncovered and not squeezed.
// At 0.25 from the right, a 200 wide image shows its rightmost 50 units with the sprite's
// rightmost quarter.
void Image::PopulateFilled(UiMesh& mesh, const Sprite& sprite, Rect r, Color c) const {
  const float f = fillAmount_;
  if (f <= 0) return;
  const Rect s = sprite.rect();
  Rect part = r;
  Rect source = s;
  if (fillMethod_ == FillMethod::Horizontal) {
    part.width = r.width * f;
    source.width = s.width * f;
    if (fillOrigin_ == 1) {
      part.x = r.xMax() - part.width;
      source.x = s.xMax() - source.width;
    }
  } else {
    part.height = r.height * f;
    source.height = s.height * f;
    if (fillOrigin_ == 1)
      part.y = r.yMax() - part.height;
    else
      source.y = s.yMax() - source.height;
  }
  mesh.Add(Quad(sprite.texture(), source, part.xMin(), part.yMin(), part.xMax(), part.yMax(), c));
}

// Draws the fill as a fan of triangles around `centre`, from the starting direction to the end of
// the sweep, with each outer point on the rectangle's edge.
void Image::PopulateRadial(UiMesh& mesh, const Sprite& sprite, Rect r, Color c) const {
  const float f = fillAmount_;
  if (f <= 0) return;
  // Centre and the range of directions (degrees, counter-clockwise from +x) the fill sweeps.
  Vector2 centre = r.center();
  float low = 0, span = 360;
  // Wraps any origin, negative ones included, into 0 to 3: -1 becomes 3.
  const int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial90) {
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const float lows[4] = {0, -90, 180, 90};
    centre = corners[o];
    low = lows[o];
    span = 90;
  } else if (fillMethod_ == FillMethod::Radial180) {
    const Vector2 middles[4] = {
        {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    const float lows[4] = {0, -90, 180, 90};
    centre = middles[o];
    low = lows[o];
    span = 180;
  } else {
    const float starts[4] = {-90, 0, 90, 180};
    // Lowering the range by a full turn makes its top equal the start, so both directions begin at
    // the same angle. Clockwise from the top, origin 2, the range is -270 to 90 and a quarter fill
    // runs from 90 to 0.
    low = fillClockwise_ ? starts[o] - 360 : starts[o];
  }
  // Clockwise runs from the top of the range down, counter-clockwise from the bottom up.
  const float sweep = span * f;
  const float from = fillClockwise_ ? low + span : low;
  const float to = fillClockwise_ ? from - sweep : from + sweep;
  std::vector<float> angles{from};
  const Vector2 rectCorners[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const float lo = std::min(from, to), hi = std::max(from, to);
  // A corner inside the sweep needs its own direction, or the straight outer edge of a triangle
  // would cut it off. In a square, the quarter fill from 90 to 0 gains the corner at 45 and
  // becomes two triangles.
  for (const Vector2& k : rectCorners) {
    const Vector2 d = k - centre;
    // The centre may itself be a corner, as with Radial90, and then has no direction.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // The arctangent gives -180 to 180 while the sweep can lie beyond that, so whole turns are
    // tried. The small margin keeps out corners that coincide with either end, which would add
    // empty triangles.
    for (float turn = -720; turn <= 720; turn += 360)
      if (a + turn > lo + 1e-3f && a + turn < hi - 1e-3f) angles.push_back(a + turn);
  }
  angles.push_back(to);
  // Corners were found in rectangle order; sorting along the sweep makes neighbouring angles bound
  // adjacent triangles.
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return fillClockwise_ ? a > b : a < b; });

  const Rect s = sprite.rect();
  const auto& tex = sprite.texture();
  const float tw = static_cast<float>(std::max(1, tex->width())), th = static_cast<float>(std::max(1, tex->height()));
  UiTriangles tris;
  tris.texture = tex;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 a = Exit(centre, angles[i], r), b = Exit(centre, angles[i + 1], r);
    // Texture coordinates are taken over the full rectangle, so the sprite stays still while the
    // fill grows.
    for (Vector2 p : {centre, a, b}) tris.vertices.push_back({p, UvOf(p, r, s, tw, th), c});
  }
  if (!tris.vertices.empty()) mesh.Add(std::move(tris));
}

}  // namespace engine::ui
