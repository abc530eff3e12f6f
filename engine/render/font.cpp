/*
 * Loads TrueType fonts through SDL_ttf, rasterises glyphs on demand into texture pages and turns
 * UTF-8 text into placed, drawable quads. Load finds the file and caches the Font by name; SizeFor
 * opens it once for a pixel size, and GlyphFor fills that size's atlas. Layout decodes the text
 * and walks it with a pen, calling both, and DrawRun sends the placements to the queue. The caches
 * keep failures too, so repeating a request for a font, size or glyph costs a lookup.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sdl_support.h"

namespace engine {

namespace {
constexpr int PageSize = 512;
constexpr int MaxPixelSize = 512;
}  // namespace

namespace Fonts {
namespace {
std::string& Folder() {
  static std::string f = "/usr/share/fonts/truetype/dejavu";
  return f;
}
}  // namespace
// Fonts already looked up stay in Load's cache, found or not, so a new folder affects only names
// requested for the first time afterwards.
void SetSystemFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& systemFolder() { return Folder(); }
std::shared_ptr<Font> Default() { return Font::Load(DefaultFont); }

// Bytes C3 A9 show the path: C3 announces one more byte and gives 3, then 3 * 64 + 0x29 makes
// 0xE9.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = 0;
    char32_t c = 0;
    if (b < 0x80)
      c = b;
    else if ((b >> 5) == 0x6)
      n = 1, c = b & 0x1F;
    else if ((b >> 4) == 0xE)
      n = 2, c = b & 0x0F;
    else if ((b >> 3) == 0x1E)
      n = 3, c = b & 0x07;
    else
      n = -1;
    bool ok = n >= 0 && i + n < s.size();
    for (int k = 1; ok && k <= n; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      ok = (cb & 0xC0) == 0x80;
      c = (c << 6) | (cb & 0x3F);
    }
    // A stray, cut-off or broken sequence costs one replacement character and one byte, so
    // decoding picks up again at the next possible lead byte.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += n + 1;
  }
  return out;
}
}  // namespace Fonts

Font::~Font() {
  for (auto& [px, s] : sizes_)
    if (s.font) TTF_CloseFont(s.font);
}

std::shared_ptr<Font> Font::Load(std::string_view nameOrPath) {
  static std::map<std::string, std::shared_ptr<Font>, std::less<>> cache;
  if (auto it = cache.find(nameOrPath); it != cache.end()) return it->second;
  if (!sdl::EnsureFontLibrary()) return nullptr;
  std::string file;
  std::string name(nameOrPath);
  // A slash means a resource path; a bare name is looked for in the system folder first, then in
  // Fonts/. A bare name containing two dots in a row enters neither branch and ends as not found.
  if (name.find('/') != std::string::npos) {
    if (auto p = Resources::Locate(name + ".ttf")) file = p->string();
  } else if (name.find("..") == std::string::npos && !name.empty()) {
    std::filesystem::path p = std::filesystem::path(Fonts::systemFolder()) / (name + ".ttf");
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec))
      file = p.string();
    else if (auto c = Resources::Locate("Fonts/" + name + ".ttf"))
      file = c->string();
  }
  // Failures are remembered too, so a text drawn every frame logs its missing font once.
  if (file.empty()) {
    Log::Error("Font '" + name + "' not found");
    cache.emplace(name, nullptr);
    return nullptr;
  }
  std::shared_ptr<Font> f(new Font(name, file));
  if (!f->SizeFor(16)) f = nullptr;
  cache.emplace(name, f);
  return f;
}

Font::Size* Font::SizeFor(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
  auto it = sizes_.find(pixelSize);
  // An entry with a null font marks an earlier failed open, which is neither retried nor logged
  // again.
  if (it != sizes_.end()) return it->second.font ? &it->second : nullptr;
  Size& s = sizes_[pixelSize];
  s.font = TTF_OpenFont(file_.c_str(), pixelSize);
  if (!s.font) {
    Log::Error("Cannot open font '" + file_ + "': " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontKerning(s.font, 1);
  return &s;
}

const Font::Glyph& Font::GlyphFor(Size& s, char32_t c) {
  Glyph& g = s.glyphs[c];
  if (g.ready) return g;
  // Set before the work so that a glyph that fails to render is not tried again; it keeps its
  // advance and has no atlas, like a space.
  g.ready = true;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(s.font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = static_cast<float>(advance);
  if (c == U' ' || c == U'\n' || c == U'\t') return g;
  SDL_Surface* surf = TTF_RenderGlyph32_Blended(s.font, c, SDL_Color{255, 255, 255, 255});
  if (!surf) return g;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surf);
  if (!rgba) return g;
  const int w = std::min(rgba->w, PageSize - 2), h = std::min(rgba->h, PageSize - 2);
  // Shelf packing with a one-pixel gap: a glyph that would cross the right edge starts a new row
  // below the tallest of the last one (pen 1, row height 20, next pen 22). When the row no longer
  // fits, a new page begins; glyphs already placed keep pointing at their old page.
  if (s.pages.empty() || s.penX + w + 1 > PageSize) {
    s.penX = 1;
    s.penY += s.rowHeight + 1;
    s.rowHeight = 0;
  }
  if (s.pages.empty() || s.penY + h + 1 > PageSize) {
    s.pages.push_back(std::make_shared<Texture>(Image(PageSize, PageSize), name_ + " glyphs"));
    s.penX = 1;
    s.penY = 1;
    s.rowHeight = 0;
  }
  auto& page = s.pages.back();
  Image& img = page->EditPixels();
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y)
    std::memcpy(img.row(s.penY + y) + s.penX,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  g.atlas = page;
  g.source = Rect(static_cast<float>(s.penX), static_cast<float>(s.penY), static_cast<float>(w), static_cast<float>(h));
  g.width = w;
  g.height = h;
  s.penX += w + 1;
  s.rowHeight = std::max(s.rowHeight, h);
  return g;
}

float Font::Ascent(int pixelSize) {
  Size* s = SizeFor(pixelSize);
  return s ? static_cast<float>(TTF_FontAscent(s->font)) : 0.0f;
}

float Font::LineHeight(int pixelSize) {
  Size* s = SizeFor(pixelSize);
  return s ? static_cast<float>(TTF_FontLineSkip(s->font)) : 0.0f;
}

TextMetrics Font::Measure(std::string_view utf8, int pixelSize, float lineSpacing) {
  return Layout(utf8, pixelSize, TextAlignment::Left, lineSpacing).metrics;
}

TextLayout Font::Layout(std::string_view utf8, int pixelSize, TextAlignment alignment, float lineSpacing) {
  TextLayout out;
  Size* s = SizeFor(pixelSize);
  if (!s) return out;
  const std::u32string text = Fonts::Decode(utf8);
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(s->font)) * lineSpacing;
  const float cellHeight = static_cast<float>(TTF_FontHeight(s->font));
  std::vector<float> lineWidths(1, 0.0f);
  float pen = 0;
  int line = 0;
  char32_t previous = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    GlyphPlacement p;
    p.codepoint = c;
    p.characterIndex = static_cast<int>(i);
    p.line = line;
    if (c == U'\n') {
      // A newline gets an empty placement too, so placements line up one to one with code points.
      p.rect = Rect(pen, line * lineHeight, 0, 0);
      out.glyphs.push_back(p);
      ++line;
      pen = 0;
      previous = 0;
      lineWidths.push_back(0);
      continue;
    }
    if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(s->font, previous, c));
    const Glyph& g = GlyphFor(*s, c);
    p.advance = g.advance;
    p.atlas = g.atlas;
    p.source = g.source;
    p.rect = Rect(pen, line * lineHeight, static_cast<float>(g.width), g.atlas ? static_cast<float>(g.height) : 0.0f);
    out.glyphs.push_back(p);
    pen += g.advance;
    lineWidths[line] = std::max(lineWidths[line], pen);
    previous = c;
  }
  out.metrics.lines = line + 1;
  for (float w : lineWidths) out.metrics.width = std::max(out.metrics.width, w);
  // The last line adds its cell height, not a full pitch: three lines at pitch 20 and cell 18 are
  // 58 high. Empty text still counts as one line.
  out.metrics.height = line * lineHeight + cellHeight;
  if (alignment != TextAlignment::Left) {
    for (auto& g : out.glyphs) {
      float spare = out.metrics.width - lineWidths[g.line];
      g.rect.x += alignment == TextAlignment::Center ? spare * 0.5f : spare;
    }
  }
  return out;
}

int Font::DrawRun(DrawQueue& queue, const Projector& view, const DrawKey& key, const TextLayout& layout,
                  const Matrix4x4& layoutToWorld, Color color) {
  int added = 0;
  for (const GlyphPlacement& g : layout.glyphs) {
    if (!g.atlas || g.rect.width <= 0) continue;
    const Rect& r = g.rect;
    // Layout y grows downward and world y upward, hence the minus signs; the corners follow
    // AddQuad's order from bottom-left round to top-left.
    Vector3 w[4] = {layoutToWorld.MultiplyPoint3x4({r.x, -(r.y + r.height), 0}),
                    layoutToWorld.MultiplyPoint3x4({r.x + r.width, -(r.y + r.height), 0}),
                    layoutToWorld.MultiplyPoint3x4({r.x + r.width, -r.y, 0}),
                    layoutToWorld.MultiplyPoint3x4({r.x, -r.y, 0})};
    if (queue.AddQuad(view, key, g.atlas, g.source, w, color)) ++added;
  }
  return added;
}

}  // namespace engine
