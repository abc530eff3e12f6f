/*
 * Cuts draw requests and plain polygons to a convex clip polygon given in either winding.
 * ClipRequest leaves a quad alone when it lies wholly inside, keeps it a quad when both shapes are
 * upright, and otherwise turns it into triangles. Those, like requests that are triangles already,
 * go through Clip, which carries texture coordinates and colour along with each point.
 */
#include "engine/ui/ui_clip.h"

#include <cmath>

namespace engine::ui {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The sign of the polygon's area, by which side tests are multiplied so that inside is positive
// for both windings; zero area counts as positive.
float Winding(const std::vector<Vector2>& poly) {
  float area = 0;
  for (size_t i = 0; i < poly.size(); ++i) area += Cross(poly[i], poly[(i + 1) % poly.size()]);
  return area >= 0 ? 1.0f : -1.0f;
}

// A point with what travels with it: texture coordinates and colour.
struct Vertex {
  Vector2 p;
  Vector2 uv;
  Color c;
};
Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  return {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t, a.c + (b.c - a.c) * t};
}

// Cuts the subject by one clip edge after another, each pass working on what the last one left.
// This holds only for a convex clip polygon; one with fewer than three points leaves nothing.
std::vector<Vertex> Clip(std::vector<Vertex> subject, const std::vector<Vector2>& clip) {
  if (clip.size() < 3) return {};
  const float w = Winding(clip);
  for (size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
    const Vector2 a = clip[e], b = clip[(e + 1) % clip.size()];
    auto side = [&](Vector2 p) { return Cross(b - a, p - a) * w; };
    std::vector<Vertex> out;
    out.reserve(subject.size() + 2);
    for (size_t i = 0; i < subject.size(); ++i) {
      const Vertex& cur = subject[i];
      const Vertex& next = subject[(i + 1) % subject.size()];
      const float sc = side(cur.p), sn = side(next.p);
      if (sc >= 0) out.push_back(cur);
      // The edge crosses the clip line where the signed distance reaches zero: 3 and -1 give t =
      // 0.75. The two lie on different sides, so the divisor is never zero.
      if ((sc >= 0) != (sn >= 0)) out.push_back(Lerp(cur, next, sc / (sc - sn)));
    }
    subject.swap(out);
  }
  return subject.size() >= 3 ? subject : std::vector<Vertex>{};
}

bool Upright(const Vector2* p, size_t n) {
  if (n != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    Vector2 a = p[i], b = p[(i + 1) % 4];
    if (std::fabs(a.x - b.x) > 0.01f && std::fabs(a.y - b.y) > 0.01f) return false;
  }
  return true;
}

// Position on a quad of (s, t): s from corner 0 towards 1, t from corner 0 towards 3.
struct QuadFrame {
  // Solves p - o = s * ex + t * ey by cross products. Corner 2 is not read, so the quad is taken
  // as a parallelogram; one with almost no area gives (0, 0).
  Vector2 o, ex, ey;
  float det;
  explicit QuadFrame(const Vector2 (&c)[4]) : o(c[0]), ex(c[1] - c[0]), ey(c[3] - c[0]), det(Cross(ex, ey)) {}
  Vector2 ST(Vector2 p) const {
    if (std::fabs(det) < 1e-9f) return {};
    Vector2 d = p - o;
    return {Cross(d, ey) / det, Cross(ex, d) / det};
  }
};
}  // namespace

std::vector<Vector2> ClipPolygon(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip) {
  std::vector<Vertex> v;
  v.reserve(subject.size());
  for (Vector2 p : subject) v.push_back({p, {}, {}});
  std::vector<Vector2> out;
  for (const Vertex& x : Clip(std::move(v), clip)) out.push_back(x.p);
  return out;
}

bool PolygonContains(const std::vector<Vector2>& poly, Vector2 p) {
  if (poly.size() < 3) return false;
  const float w = Winding(poly);
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
    // A point exactly on an edge counts as inside.
    if (Cross(b - a, p - a) * w < 0) return false;
  }
  return true;
}

// Changes the request in place and returns false when nothing of it is left, in which case it is
// unchanged. Lines pass through uncut.
bool ClipRequest(DrawRequest& r, const std::vector<Vector2>& clip) {
  if (r.kind == DrawKind::Lines) return true;
  if (r.kind == DrawKind::Quad) {
    bool all = true;
    for (const Vector2& c : r.corners) all = all && PolygonContains(clip, c);
    if (all) return true;
    const QuadFrame frame(r.corners);
    const float tw = r.texture ? static_cast<float>(std::max(1, r.texture->width())) : 1.0f;
    const float th = r.texture ? static_cast<float>(std::max(1, r.texture->height())) : 1.0f;
    auto uvOf = [&](Vector2 st) {
      // t grows from corner 0 towards 3 while source rows count the other way: with y 10, height
      // 20 and a texture 100 high, t = 0 gives 0.3 and t = 1 gives 0.1.
      return Vector2((r.source.x + st.x * r.source.width) / tw, (r.source.y + (1.0f - st.y) * r.source.height) / th);
    };
    if (Upright(r.corners, 4) && Upright(clip.data(), clip.size())) {
      float x0 = clip[0].x, x1 = clip[0].x, y0 = clip[0].y, y1 = clip[0].y;
      for (Vector2 c : clip)
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
      Vector2 cut[4];
      for (int i = 0; i < 4; ++i) cut[i] = {Mathf::Clamp(r.corners[i].x, x0, x1), Mathf::Clamp(r.corners[i].y, y0, y1)};
      const Vector2 a = frame.ST(cut[0]), b = frame.ST(cut[2]);
      // A quad wholly beside the clip is clamped flat onto its edge, so no extent remains between
      // opposite corners.
      if (b.x - a.x <= 1e-6f || b.y - a.y <= 1e-6f) return false;
      const Rect s = r.source;
      // The source shrinks by the same share as the quad: cutting the lowest quarter gives a.y =
      // 0.25 and b.y = 1, so y stays and a height of 40 becomes 30.
      r.source =
          Rect(s.x + s.width * a.x, s.y + s.height * (1.0f - b.y), s.width * (b.x - a.x), s.height * (b.y - a.y));
      for (int i = 0; i < 4; ++i) r.corners[i] = cut[i];
      r.fit = FitQuad(r.corners, 0.35f);
      return true;
    }
    std::vector<Vertex> quad;
    for (const Vector2& c : r.corners) quad.push_back({c, uvOf(frame.ST(c)), Color::white()});
    std::vector<Vertex> cut = Clip(std::move(quad), clip);
    if (cut.empty()) return false;
    r.kind = DrawKind::Triangles;
    r.vertices.clear();
    r.indices.clear();
    for (const Vertex& v : cut) r.vertices.push_back({v.p, v.c, v.uv});
    // A convex shape cut by a convex clip stays convex, so a fan from point 0 covers it: five
    // points give three triangles.
    for (int i = 1; i + 1 < static_cast<int>(cut.size()); ++i) r.indices.insert(r.indices.end(), {0, i, i + 1});
    return true;
  }
  // Triangles: each cut on its own, fanned again.
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  // Without indices, every three vertices in a row form a triangle.
  const size_t count = r.indices.empty() ? r.vertices.size() / 3 : r.indices.size() / 3;
  for (size_t t = 0; t < count; ++t) {
    std::vector<Vertex> tri;
    for (size_t k = 0; k < 3; ++k) {
      const size_t i = r.indices.empty() ? t * 3 + k : static_cast<size_t>(r.indices[t * 3 + k]);
      // A bad index leaves the triangle short of three points, and it is then skipped.
      if (i >= r.vertices.size()) break;
      const DrawVertex& d = r.vertices[i];
      tri.push_back({d.position, d.uv, d.color});
    }
    if (tri.size() < 3) continue;
    std::vector<Vertex> cut = Clip(std::move(tri), clip);
    if (cut.empty()) continue;
    // Each fan's indices count from its own first vertex in the shared list.
    const int base = static_cast<int>(vertices.size());
    for (const Vertex& v : cut) vertices.push_back({v.p, v.c, v.uv});
    for (int i = 1; i + 1 < static_cast<int>(cut.size()); ++i)
      indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
  if (indices.empty()) return false;
  r.vertices.swap(vertices);
  r.indices.swap(indices);
  return true;
}

}  // namespace engine::ui
