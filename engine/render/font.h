#pragma once
// Fonts over SDL2_ttf: measure text, place every character, and draw runs of glyphs through
// the draw queue in any colour and pixel size. Glyphs are rasterised once per size into
// atlas textures (white with alpha, tinted when drawn).
//
// Fonts load by name: "DejaVuSans", "DejaVuSans-Bold", ... from the system font folder
// (Debian's fonts-dejavu-core; `Fonts::SetSystemFolder` changes it), or a content path
// ("Fonts/Score") for a .ttf under the content roots. Text is UTF-8; '\n' breaks lines.
// Layout units are font pixels: x to the right from the line start, y down from the top
// of the first line.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct GlyphPlacement {
  char32_t codepoint = 0;
  int characterIndex = 0;  // index among the text's characters (not bytes)
  int line = 0;
  // Cell of the glyph in layout pixels; empty for spaces and line breaks.
  Rect rect;
  float advance = 0;
  std::shared_ptr<const Texture> atlas;
  Rect source;  // in the atlas
};

struct TextMetrics {
  float width = 0;   // widest line
  float height = 0;  // lines * line height * spacing (last line unspaced)
  int lines = 0;
};

struct TextLayout {
  std::vector<GlyphPlacement> glyphs;
  TextMetrics metrics;
};

class Font final {
 public:
  ~Font();
  static std::shared_ptr<Font> Load(std::string_view nameOrPath);
  const std::string& name() const { return name_; }

  float Ascent(int pixelSize);
  float LineHeight(int pixelSize);
  TextMetrics Measure(std::string_view utf8, int pixelSize, float lineSpacing = 1.0f);
  TextLayout Layout(std::string_view utf8, int pixelSize, TextAlignment alignment = TextAlignment::Left,
                    float lineSpacing = 1.0f);

  // Draws laid-out glyphs: layout pixel (x, y) goes to world point
  // layoutToWorld * (x, -y, 0), through the view. Returns the number of glyph quads added.
  static int DrawRun(DrawQueue& queue, const Projector& view, const DrawKey& key, const TextLayout& layout,
                     const Matrix4x4& layoutToWorld, Color color);

 private:
  struct Glyph {
    bool ready = false;
    float advance = 0;
    int width = 0, height = 0;
    std::shared_ptr<Texture> atlas;
    Rect source;
  };
  struct Size {
    TTF_Font* font = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    int penX = 0, penY = 0, rowHeight = 0;
  };
  Font(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
  Size* SizeFor(int pixelSize);
  const Glyph& GlyphFor(Size& s, char32_t c);
  std::string name_;
  std::string file_;
  std::unordered_map<int, Size> sizes_;
};

namespace Fonts {
inline constexpr std::string_view DefaultFont = "DejaVuSans";
void SetSystemFolder(std::string folder);
const std::string& systemFolder();
std::shared_ptr<Font> Default();
// Decodes UTF-8; invalid bytes read as U+FFFD.
std::u32string Decode(std::string_view utf8);
}  // namespace Fonts

}  // namespace engine
