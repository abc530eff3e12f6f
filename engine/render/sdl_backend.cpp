/*
 * Executes draw requests with an SDL renderer, either in software onto an offscreen surface or in
 * a window. BeginFrame advances the frame counter, BeginTarget selects the output and its clip,
 * Draw chooses a path by request kind, EndTarget restores the default output and Present finishes
 * the picture. Quads, masked or not, all end in CopyQuad, which picks between a plain SDL copy and
 * triangles. Textures are made on first use and cached in three maps: uploads of CPU pixels,
 * render targets, and scratch pictures for masked quads. They belong to the current renderer and
 * must be destroyed before it.
 */
#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sdl_support.h"

namespace engine {

namespace {
// Clamps before scaling, so out-of-range colours cannot wrap around; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Variant 1 turns colours into weighted brightness, so pure red (255, 0, 0) becomes 76 in all
// three channels. Other values give white, which a later tint can turn into any flat colour. Alpha
// is kept in both cases, and with it the shape.
Image MakeVariant(const Image& src, int variant) {
  Image out = src;
  for (auto& p : out.pixels()) {
    if (variant == 1) {
      auto l = static_cast<uint8_t>(std::lround(0.299f * p.r + 0.587f * p.g + 0.114f * p.b));
      p = {l, l, l, p.a};
    } else {
      p = {255, 255, 255, p.a};
    }
  }
  return out;
}

// SDL's software renderer smooths a rotated copy at about four times the cost of a plain
// one, so in software every texture samples nearest; hardware filters as asked, for free.
SDL_ScaleMode ScaleFor(FilterMode filter, bool software) {
  return filter == FilterMode::Point || software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// The caller owns the returned texture. An empty image gives null without a log line, a failed
// creation gives null with one.
SDL_Texture* Upload(SDL_Renderer* r, const Image& img, FilterMode filter, bool software) {
  if (img.empty()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
  if (!t) {
    Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  // The pitch is four bytes per pixel with no padding between rows; RGBA32 names the byte order in
  // memory, whatever the machine's endianness.
  SDL_UpdateTexture(t, nullptr, img.pixels().data(), img.width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, ScaleFor(filter, software));
  return t;
}

// Where a point of the unit square (u right, v down from the top) lands on a quad given as
// bottom-left, bottom-right, top-right, top-left.
Vector2 OnQuad(const Vector2 (&c)[4], float u, float v) {
  Vector2 top = c[3] + (c[2] - c[3]) * u;
  Vector2 bottom = c[0] + (c[1] - c[0]) * u;
  return top + (bottom - top) * v;
}

// Inverse of the affine map of a quad's top-left corner and two edges; good for masks,
// which are flat sprites facing the camera.
struct Unmap {
  Vector2 origin, ex, ey;
  // Signed area of the parallelogram spanned by ex and ey; close to zero when the quad has
  // collapsed to a line or point and cannot be inverted.
  float det = 0;
  explicit Unmap(const Vector2 (&c)[4]) : origin(c[3]), ex(c[2] - c[3]), ey(c[0] - c[3]) {
    det = ex.x * ey.y - ex.y * ey.x;
  }
  // Solves p = origin + u * ex + v * ey by Cramer's rule. With ex (10, 0), ey (0, 20) and p 5
  // right and 5 down from the origin, det is 200, u is 0.5 and v is 0.25. The upper bound is
  // exclusive, so u times a width stays below that width when used as a texel index.
  bool UV(Vector2 p, float& u, float& v) const {
    if (std::fabs(det) < 1e-9f) return false;
    Vector2 d = p - origin;
    u = (d.x * ey.y - d.y * ey.x) / det;
    v = (ex.x * d.y - ex.y * d.x) / det;
    return u >= 0 && u < 1 && v >= 0 && v < 1;
  }
};
}  // namespace

// Returns null on failure; the unique_ptr then runs the destructor, which copes with a missing
// renderer or surface. The software renderer draws straight into surface_, so the surface has to
// outlive it.
std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height) {
  sdl::EnsureCore();
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!b->surface_) {
    Log::Error(std::string("Cannot make the offscreen picture: ") + SDL_GetError());
    return nullptr;
  }
  b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) {
    Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  b->software_ = true;
  return b;
}

// The window is borrowed: the destructor releases the renderer but not the window. If no
// accelerated renderer can be made, a software one is tried without the vsync flag, and null is
// returned only when both fail.
std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, bool vsync) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->window_ = window;
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  b->renderer_ = SDL_CreateRenderer(window, -1, flags);
  if (!b->renderer_) {
    Log::Warning(std::string("No hardware renderer (") + SDL_GetError() + "); drawing in software");
    b->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    b->software_ = true;
  }
  if (!b->renderer_) {
    Log::Error(std::string("The window has no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  // What SDL reports replaces the earlier guess, because software_ decides the texture filtering
  // in ScaleFor as well as the backend's name.
  if (SDL_GetRendererInfo(b->renderer_, &info) == 0) b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return b;
}

// The order matters: textures go before the renderer that made them, and the renderer before the
// surface it draws into.
SdlBackend::~SdlBackend() {
  for (auto& [k, u] : uploads_) SDL_DestroyTexture(u.texture);
  for (auto& [k, u] : targets_) SDL_DestroyTexture(u.texture);
  for (auto& [k, s] : scratch_) SDL_DestroyTexture(s.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string_view SdlBackend::name() const {
  if (surface_) return "sdl-offscreen";
  return software_ ? "sdl-window-software" : "sdl-window";
}

PixelSize SdlBackend::outputSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Does nothing for a window backend. The renderer is bound to its surface, so a new size means a
// new renderer, and textures made by the old one cannot carry over. Uploads are rebuilt from their
// pixels on next use, but pictures drawn into render textures are lost.
void SdlBackend::ResizeOffscreen(int width, int height) {
  if (!surface_) return;
  for (auto& [k, u] : uploads_) SDL_DestroyTexture(u.texture);
  for (auto& [k, u] : targets_) SDL_DestroyTexture(u.texture);
  for (auto& [k, s] : scratch_) SDL_DestroyTexture(s.texture);
  uploads_.clear();
  targets_.clear();
  scratch_.clear();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
}

void SdlBackend::BeginFrame() {
  ++frame_;
  if (frame_ % 120 == 0) Sweep();
}

// Uploads and targets go once the engine texture they mirror has expired. Scratch pictures have no
// such source, so they go by age: one last used in frame 100 survives the sweep at 120 and is
// dropped at 240, while one used in frame 120 is exactly 120 old at 240 and stays until 360.
void SdlBackend::Sweep() {
  for (auto* map : {&uploads_, &targets_}) {
    for (auto it = map->begin(); it != map->end();) {
      if (it->second.source.expired()) {
        SDL_DestroyTexture(it->second.texture);
        // erase returns the next entry, so the loop advances here or in the else branch, never in
        // both.
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto it = scratch_.begin(); it != scratch_.end();) {
    if (frame_ - it->second.lastFrame > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = scratch_.erase(it);
    } else {
      ++it;
    }
  }
}

// Size and filter are read from the texture once, when the SDL texture is created; later calls
// return the cached one.
SDL_Texture* SdlBackend::TargetTextureFor(const std::shared_ptr<const Texture>& t) {
  auto& u = targets_[t->id()];
  if (!u.texture) {
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t->width(), t->height());
    if (!u.texture) {
      Log::Error(std::string("Cannot make a render texture: ") + SDL_GetError());
      // Removes the empty entry that operator[] inserted. The reference u is dangling after this,
      // hence the immediate return.
      targets_.erase(t->id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(u.texture, ScaleFor(t->filterMode, software_));
    u.source = t;
  }
  return u.texture;
}

// Returns the cached SDL texture for one variant, uploading again when the source's version has
// changed. The cache keeps ownership, so callers must not destroy the result. Null means nothing
// can be drawn, and CopyQuad accepts that.
SDL_Texture* SdlBackend::TextureFor(const std::shared_ptr<const Texture>& t, Variant v) {
  if (!t) return nullptr;
  // The other variants are computed from CPU pixels, a path render targets do not take.
  if (t->isRenderTarget()) return v == Normal ? TargetTextureFor(t) : nullptr;
  // Four keys are set aside per texture, so id 5 with variant 1 is stored under 21. A variant
  // value of 4 or more would collide with the next id.
  uint64_t key = t->id() * 4 + v;
  auto& u = uploads_[key];
  if (u.texture && u.version == t->version()) return u.texture;
  if (u.texture) SDL_DestroyTexture(u.texture);
  u.texture = v == Normal ? Upload(renderer_, t->pixels(), t->filterMode, software_)
                          : Upload(renderer_, MakeVariant(t->pixels(), v), t->filterMode, software_);
  // Recorded even if the upload failed; the null texture still makes the next call try again.
  u.version = t->version();
  u.source = t;
  return u.texture;
}

void SdlBackend::BeginTarget(const std::shared_ptr<const RenderTexture>& target, const Rect& viewport,
                             std::optional<Color> clear) {
  // The target is chosen before the clip because SDL applies a clip rectangle to the target that
  // is current. A null target means the window or the offscreen surface.
  SDL_SetRenderTarget(renderer_, target ? TargetTextureFor(target) : nullptr);
  SDL_Rect clip{static_cast<int>(std::floor(viewport.x)), static_cast<int>(std::floor(viewport.y)),
                static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height))};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (clear) {
    // Blending is off so that the clear colour replaces what was there, alpha included, instead of
    // mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color c = ToSdl(*clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // A filled rectangle rather than SDL_RenderClear, which ignores the clip and would wipe other
    // viewports on the same target.
    SDL_RenderFillRect(renderer_, &clip);
  }
}

void SdlBackend::EndTarget() {
  // Cleared while the view's target is still bound, as the clip belongs to that target.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlBackend::Present() {
  // SDL may batch draw calls. Offscreen there is nothing to swap, so a flush is enough to put the
  // pixels into surface_.
  if (surface_)
    SDL_RenderFlush(renderer_);
  else
    SDL_RenderPresent(renderer_);
}

// The previous target is put back before the result is checked, so success and failure both leave
// the caller's target bound. A null target reads the default output.
std::optional<Image> SdlBackend::ReadPixels(const std::shared_ptr<const RenderTexture>& target) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target ? TargetTextureFor(target) : nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (target) {
    w = target->width();
    h = target->height();
  }
  Image img(w, h);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels().data(), w * 4);
  SDL_SetRenderTarget(renderer_, previous);
  if (rc != 0) {
    Log::Error(std::string("Cannot read the picture back: ") + SDL_GetError());
    return std::nullopt;
  }
  return img;
}

void SdlBackend::Draw(const DrawRequest& r) {
  switch (r.kind) {
    case DrawKind::Quad:
      // Masking is worked out texel by texel on the CPU, so that path is taken only when there are
      // masks to test.
      if (r.maskInteraction != MaskInteraction::None && !r.masks.empty())
        DrawMaskedQuad(r);
      else
        DrawQuad(r);
      break;
    case DrawKind::Lines:
      DrawLines(r);
      break;
    case DrawKind::Triangles:
      DrawTriangles(r);
      break;
  }
}

// Largest side, in pixels, of a triangle handed to the renderer in one piece.
constexpr float MaxTrianglePixels = 256;

// Cuts a convex polygon to 0 <= x <= w, 0 <= y <= h, one edge of the box at a time. The
// software renderer reads out of bounds when it fills triangles reaching far outside its target.
// `scratch` is working space, kept by the caller so the cells of a quad reuse it.
static void ClipPolygon(std::vector<SDL_Vertex>& poly, std::vector<SDL_Vertex>& scratch, float w, float h) {
  // One pass keeps the side where distance is zero or more and adds a vertex wherever an edge
  // crosses the line. An empty polygon stays empty, because the loop body with its modulo never
  // runs.
  auto cut = [&poly, &scratch](auto distance) {
    scratch.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const SDL_Vertex& a = poly[i];
      const SDL_Vertex& b = poly[(i + 1) % poly.size()];
      const float da = distance(a), db = distance(b);
      if (da >= 0) scratch.push_back(a);
      if ((da >= 0) != (db >= 0)) {
        // The signs differ here, so the divisor cannot be zero. From x = -10 to x = 30 against the
        // left edge, k is -10 / -40 = 0.25, which lands on x = 0.
        const float k = da / (da - db);
        // The new vertex takes a's colour unmixed, which is right as long as the whole polygon has
        // one colour, as CopyQuad's quads do.
        SDL_Vertex m = a;
        m.position = {a.position.x + (b.position.x - a.position.x) * k,
                      a.position.y + (b.position.y - a.position.y) * k};
        m.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * k,
                       a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * k};
        scratch.push_back(m);
      }
    }
    poly.swap(scratch);
  };
  // Each pass cuts the result of the one before and can add one vertex to a convex polygon, so a
  // triangle ends with at most seven.
  cut([](const SDL_Vertex& p) { return p.position.x; });
  cut([w](const SDL_Vertex& p) { return w - p.position.x; });
  cut([](const SDL_Vertex& p) { return p.position.y; });
  cut([h](const SDL_Vertex& p) { return h - p.position.y; });
}

// Cuts an upright copy down to the whole texels that reach the viewport: the software
// renderer reads out of bounds when it scales a copy many times larger than its target (a
// court floor across the whole court). Whole texels keep the picture from sliding as it moves.
// False when nothing is visible.
static bool ClipToViewport(SDL_Renderer* renderer, SDL_Rect& src, SDL_FRect& dst, bool flipX) {
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer, &vp);
  const float vw = static_cast<float>(vp.w), vh = static_cast<float>(vp.h);
  // Here and below, true with src and dst untouched means the copy goes ahead as given.
  if (src.w <= 0 || src.h <= 0 || vw <= 0 || vh <= 0) return true;
  if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= vw && dst.y + dst.h <= vh) return true;
  const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
  // Written as a negation so that NaN is caught along with zero and negative scales.
  if (!(sx > 0) || !(sy > 0)) return true;
  // Example: 100 texels drawn 1000 pixels wide from x = -255 in a viewport 800 wide. One texel
  // covers 10 pixels and the visible span is 0 to 745, so c0 is floor(25.5) = 25 and c1 is 100.
  // The copy then starts at -255 + 250 = -5 and is 750 wide, overhanging the edge by part of a
  // texel.
  const float x0 = std::max(dst.x, 0.0f), x1 = std::min(dst.x + dst.w, vw);
  const float y0 = std::max(dst.y, 0.0f), y1 = std::min(dst.y + dst.h, vh);
  if (x0 >= x1 || y0 >= y1) return false;
  // Texel columns counted from the picture's left edge on screen.
  int c0 = std::max(0, static_cast<int>(std::floor((x0 - dst.x) / sx)));
  int c1 = std::min(src.w, static_cast<int>(std::ceil((x1 - dst.x) / sx)));
  int r0 = std::max(0, static_cast<int>(std::floor((y0 - dst.y) / sy)));
  int r1 = std::min(src.h, static_cast<int>(std::ceil((y1 - dst.y) / sy)));
  if (c0 >= c1 || r0 >= r1) return false;
  // A mirrored copy shows the source's last column at its left edge.
  const int srcCol = flipX ? src.w - c1 : c0;
  SDL_Rect cut{src.x + srcCol, src.y + r0, c1 - c0, r1 - r0};
  // Uses the on-screen column c0, not srcCol: mirroring changes which texels are read, not where
  // the cut piece lies.
  dst = {dst.x + static_cast<float>(c0) * sx, dst.y + static_cast<float>(r0) * sy, static_cast<float>(c1 - c0) * sx,
         static_cast<float>(r1 - r0) * sy};
  src = cut;
  return true;
}

// Draws the part s of a texture, in texels, tinted by color and shifted by offset. An exact fit
// normally becomes a single SDL copy with the tint set on the texture; anything else is drawn as
// triangles from r.corners with the tint in the vertices. The texture may be a variant or a
// scratch picture, which is why its size is passed in.
void SdlBackend::CopyQuad(SDL_Texture* tex, const Rect& s, int texW, int texH, const DrawRequest& r, Color color,
                          Vector2 offset) {
  if (!tex || color.a <= 0.0f) return;
  SDL_SetTextureBlendMode(tex, r.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // A turned copy larger than the target goes through the triangles below, which are cut to
  // the target: the software renderer draws such turned copies with wrong texels.
  bool turnedLarge = false;
  if (r.fit.exact && r.fit.angle != 0) {
    SDL_Rect vp;
    SDL_RenderGetViewport(renderer_, &vp);
    turnedLarge = r.fit.size.x > static_cast<float>(vp.w) || r.fit.size.y > static_cast<float>(vp.h);
  }
  if (r.fit.exact && !turnedLarge) {
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    // SDL takes the source rectangle in whole texels, while the destination keeps its fractions.
    SDL_Rect src{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                 static_cast<int>(std::lround(s.width)), static_cast<int>(std::lround(s.height))};
    SDL_FRect dst{r.fit.center.x + offset.x - r.fit.size.x * 0.5f, r.fit.center.y + offset.y - r.fit.size.y * 0.5f,
                  r.fit.size.x, r.fit.size.y};
    // Only upright copies are cut. SDL turns a copy around the middle of dst, so trimming a
    // rotated one would move its pivot.
    if (r.fit.angle == 0 && !ClipToViewport(renderer_, src, dst, r.fit.flip)) return;
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, r.fit.angle, nullptr,
                      r.fit.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  // The tint travels in the vertices on this path, so the modulation that an earlier exact copy
  // may have left on this cached texture is reset to white.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  const float iw = 1.0f / static_cast<float>(std::max(1, texW)), ih = 1.0f / static_cast<float>(std::max(1, texH));
  // Same order as the corners: bottom-left, bottom-right, top-right, top-left. Texture rows run
  // downwards, so the bottom corners take the larger v.
  const SDL_FPoint uv[4] = {
      {s.x * iw, s.yMax() * ih}, {s.xMax() * iw, s.yMax() * ih}, {s.xMax() * iw, s.y * ih}, {s.x * iw, s.y * ih}};
  SDL_Vertex v[4];
  SDL_Color c = ToSdl(color);
  for (int i = 0; i < 4; ++i) v[i] = {{r.corners[i].x + offset.x, r.corners[i].y + offset.y}, c, uv[i]};
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  const float vw = static_cast<float>(vp.w), vh = static_cast<float>(vp.h);
  // The bounding box, offset included, decides between one draw call and the grid.
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const SDL_Vertex& p : v) {
    x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
  }
  const bool inside = x0 >= 0 && y0 >= 0 && x1 <= vw && y1 <= vh;
  if (vw <= 0 || vh <= 0 || (inside && x1 - x0 <= MaxTrianglePixels && y1 - y0 <= MaxTrianglePixels)) {
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
    return;
  }
  // Large or partly outside: the software renderer fills big triangles, and triangles reaching
  // far outside its target, with wrong texels (or reads out of bounds). So the quad is drawn
  // as a grid of small cells, each cut to the target.
  const int n = std::clamp(static_cast<int>(std::ceil(std::max(x1 - x0, y1 - y0) / MaxTrianglePixels)), 1, 64);
  // Gives grid corner (i, j) by blending the quad's four corners, i running from corner 0 to 1 and
  // j from corner 0 to 3. A quad 1000 pixels across gets n = ceil(1000 / 256) = 4, so 16 cells.
  // Neighbouring cells compute their common corners from the same inputs, which keeps seams
  // closed. The colour comes from v[0] because all four corners share it.
  auto at = [&v, n](int i, int j) {
    const float a = static_cast<float>(i) / static_cast<float>(n), b = static_cast<float>(j) / static_cast<float>(n);
    SDL_Vertex p = v[0];
    auto mix = [a, b](float p0, float p1, float p2, float p3) {
      return (p0 * (1 - a) + p1 * a) * (1 - b) + (p3 * (1 - a) + p2 * a) * b;
    };
    p.position = {mix(v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x),
                  mix(v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y)};
    p.tex_coord = {mix(v[0].tex_coord.x, v[1].tex_coord.x, v[2].tex_coord.x, v[3].tex_coord.x),
                   mix(v[0].tex_coord.y, v[1].tex_coord.y, v[2].tex_coord.y, v[3].tex_coord.y)};
    return p;
  };
  std::vector<SDL_Vertex> poly, scratch;
  std::vector<int> fan;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Same corner order as the whole quad, so the index table serves for the cells too.
      const SDL_Vertex cell[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      float cx0 = vw, cx1 = 0, cy0 = vh, cy1 = 0;
      for (const SDL_Vertex& p : cell) {
        cx0 = std::min(cx0, p.position.x), cx1 = std::max(cx1, p.position.x);
        cy0 = std::min(cy0, p.position.y), cy1 = std::max(cy1, p.position.y);
      }
      if (cx1 < 0 || cy1 < 0 || cx0 > vw || cy0 > vh) continue;
      for (int t = 0; t < 2; ++t) {
        poly.assign({cell[indices[t * 3]], cell[indices[t * 3 + 1]], cell[indices[t * 3 + 2]]});
        ClipPolygon(poly, scratch, vw, vh);
        if (poly.size() < 3) continue;
        fan.clear();
        // Clipping keeps the polygon convex, so a fan from vertex 0 fills it: five vertices give
        // 0-1-2, 0-2-3 and 0-3-4.
        for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) fan.insert(fan.end(), {0, k, k + 1});
        SDL_RenderGeometry(renderer_, tex, poly.data(), static_cast<int>(poly.size()), fan.data(),
                           static_cast<int>(fan.size()));
      }
    }
}

// Builds the effects from stacked copies, back to front: outline, picture, grey, flash. A
// silhouette request is a single flat copy and skips the rest. Effects need a variant texture, so
// render targets are drawn plain.
void SdlBackend::DrawQuad(const DrawRequest& r) {
  if (!r.texture) return;
  const int tw = r.texture->width(), th = r.texture->height();
  if (r.silhouette && !r.texture->isRenderTarget()) {
    CopyQuad(TextureFor(r.texture, Silhouette), r.source, tw, th, r, r.color, {});
    return;
  }
  // Eight silhouettes are shifted around the quad and the picture then covers their middle,
  // leaving a rim. The diagonal steps use 0.7071 so that they are as long as the straight ones:
  // thickness 4 moves about 2.83 on each axis.
  if (r.outlineThickness > 0 && !r.texture->isRenderTarget()) {
    SDL_Texture* sil = TextureFor(r.texture, Silhouette);
    Color oc = r.outlineColor;
    // Lets the outline fade together with the sprite.
    oc.a *= r.color.a;
    const float t = r.outlineThickness;
    static const Vector2 dirs[8] = {{1, 0},
                                    {-1, 0},
                                    {0, 1},
                                    {0, -1},
                                    {0.7071f, 0.7071f},
                                    {-0.7071f, 0.7071f},
                                    {0.7071f, -0.7071f},
                                    {-0.7071f, -0.7071f}};
    for (const Vector2& d : dirs) CopyQuad(sil, r.source, tw, th, r, oc, d * t);
  }
  if (r.grayscale >= 1.0f && !r.texture->isRenderTarget()) {
    CopyQuad(TextureFor(r.texture, Grey), r.source, tw, th, r, r.color, {});
  } else {
    CopyQuad(TextureFor(r.texture, Normal), r.source, tw, th, r, r.color, {});
    // Partial grey is a second copy on top: for an opaque sprite, grayscale 0.25 shows a quarter
    // grey over three quarters colour.
    if (r.grayscale > 0.0f && !r.texture->isRenderTarget()) {
      Color gc = r.color;
      gc.a *= r.grayscale;
      CopyQuad(TextureFor(r.texture, Grey), r.source, tw, th, r, gc, {});
    }
  }
  if (r.flashAmount > 0.0f && !r.texture->isRenderTarget()) {
    Color fc = r.flashColor;
    // The three factors multiply, so amount 0.5 on a sprite with alpha 0.8 and an opaque flash
    // colour gives 0.4.
    fc.a = r.flashAmount * r.color.a * r.flashColor.a;
    CopyQuad(TextureFor(r.texture, Silhouette), r.source, tw, th, r, fc, {});
  }
}

// Builds a new picture of the source rectangle holding just the texels the masks let through, with
// grey, silhouette and flash baked in. It goes into a scratch texture that CopyQuad places and
// tints like any other. The cost grows with the source's texels times the number of masks, on
// every draw.
void SdlBackend::DrawMaskedQuad(const DrawRequest& r) {
  if (!r.texture || r.texture->isRenderTarget()) return;
  const Image& src = r.texture->pixels();
  const int x0 = static_cast<int>(std::lround(r.source.x)), y0 = static_cast<int>(std::lround(r.source.y));
  const int w = static_cast<int>(std::lround(r.source.width)), h = static_cast<int>(std::lround(r.source.height));
  if (w <= 0 || h <= 0) return;

  // Each mask's inverse is prepared once here instead of once per texel.
  std::vector<Unmap> unmaps;
  unmaps.reserve(r.masks.size());
  for (auto& m : r.masks) unmaps.emplace_back(m.corners);
  const bool inside = r.maskInteraction == MaskInteraction::VisibleInsideMask;

  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows and columns are clamped, so a source rectangle reaching past the texture repeats its
    // border texels.
    const Rgba8* in = src.row(std::clamp(y0 + y, 0, src.height() - 1));
    Rgba8* o = out.row(y);
    for (int x = 0; x < w; ++x) {
      Rgba8 p = in[std::clamp(x0 + x, 0, src.width() - 1)];
      // Skipped texels keep whatever Image(w, h) put there, so this relies on a new image starting
      // out transparent.
      if (p.a == 0) continue;
      // The texel's centre is placed on the quad in the same space as the mask corners, so sprite
      // and masks may differ in position, size and rotation.
      Vector2 at = OnQuad(r.corners, (x + 0.5f) / w, (y + 0.5f) / h);
      bool covered = false;
      // Masks add up: the first one that covers the point ends the search.
      for (size_t i = 0; i < r.masks.size() && !covered; ++i) {
        float u = 0, v = 0;
        if (!unmaps[i].UV(at, u, v) || !r.masks[i].sprite || !r.masks[i].sprite->texture()) continue;
        const Rect& mr = r.masks[i].sprite->rect();
        Rgba8 mp = r.masks[i].sprite->texture()->pixels().At(static_cast<int>(mr.x + u * mr.width),
                                                             static_cast<int>(mr.y + v * mr.height));
        // The comparison is strict: a cutoff of 0.5 means 127.5, so alpha 128 covers and 127 does
        // not.
        covered = mp.a > r.masks[i].alphaCutoff * 255.0f;
      }
      // Keeps covered texels when the sprite shows inside masks, and uncovered ones otherwise.
      if (covered != inside) continue;
      if (r.grayscale > 0) {
        float l = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        // Moves each channel towards the brightness l: 200 with l = 100 and grayscale 0.25 becomes
        // 175.
        auto mix = [&](uint8_t c) { return static_cast<uint8_t>(std::lround(c + (l - c) * r.grayscale)); };
        p = {mix(p.r), mix(p.g), mix(p.b), p.a};
      }
      if (r.silhouette) p = {255, 255, 255, p.a};
      if (r.flashAmount > 0) {
        auto mix = [&](uint8_t c, float f) {
          return static_cast<uint8_t>(std::lround(c + (f * 255.0f - c) * r.flashAmount));
        };
        p = {mix(p.r, r.flashColor.r), mix(p.g, r.flashColor.g), mix(p.b, r.flashColor.b), p.a};
      }
      o[x] = p;
    }
  }

  // One scratch texture per source, reused from frame to frame while the size stays the same.
  Scratch& s = scratch_[r.sourceId];
  if (!s.texture || s.width != w || s.height != h) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    s.width = w;
    s.height = h;
    if (!s.texture) return;
    SDL_SetTextureScaleMode(s.texture, ScaleFor(r.texture->filterMode, software_));
  }
  // Marks the picture as in use, so Sweep does not drop it by age.
  s.lastFrame = frame_;
  SDL_UpdateTexture(s.texture, nullptr, out.pixels().data(), w * 4);
  // The scratch picture holds just the source rectangle, so it is read from (0, 0) rather than
  // from r.source.
  CopyQuad(s.texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), w, h, r, r.color, {});
}

void SdlBackend::DrawLines(const DrawRequest& r) {
  if (r.points.size() < 2) return;
  std::vector<SDL_FPoint> pts;
  pts.reserve(r.points.size() + 1);
  for (auto& p : r.points) pts.push_back({p.x, p.y});
  // SDL joins consecutive points only, so a closed shape repeats its first one: three points
  // become four, giving three segments.
  if (r.closed) pts.push_back(pts.front());
  SDL_SetRenderDrawBlendMode(renderer_, r.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_Color c = ToSdl(r.color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLinesF(renderer_, pts.data(), static_cast<int>(pts.size()));
}

void SdlBackend::DrawTriangles(const DrawRequest& r) {
  if (r.vertices.size() < 3) return;
  // A silhouette of a render target falls back to the normal picture, since TextureFor has no such
  // variant for it.
  SDL_Texture* tex =
      r.texture ? TextureFor(r.texture, r.silhouette && !r.texture->isRenderTarget() ? Silhouette : Normal) : nullptr;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, r.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  } else {
    // Without a texture, SDL takes the blend mode for geometry from the renderer's draw state.
    SDL_SetRenderDrawBlendMode(renderer_, r.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  }
  std::vector<SDL_Vertex> v;
  v.reserve(r.vertices.size());
  // The request's colour multiplies each vertex colour, so it tints or fades the whole mesh.
  for (auto& d : r.vertices) v.push_back({{d.position.x, d.position.y}, ToSdl(d.color * r.color), {d.uv.x, d.uv.y}});
  // With null indices SDL reads the vertices in order, three to a triangle.
  const int* idx = r.indices.empty() ? nullptr : r.indices.data();
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx, static_cast<int>(r.indices.size()));
}

}  // namespace engine
