/*
 * Lays text out in passes that share one index per character. Runs are first measured into m, then
 * words are placed into lines that hold character indices and pen positions, then each line gets
 * its height and top, and finally every character gets its box. The result has an entry for each
 * input character, drawn or not, so callers can index it like the input. Width, height and line
 * count cover the whole text even when truncation hides some of it. Without a font the entries
 * keep their defaults and the size stays zero.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// One character measured on its own line: its pen advance (kerning with the next character
// of its run included) and its glyph.
struct Measured {
  Font* font = nullptr;
  int pixels = 0;
  float advance = 0;
  float glyphWidth = 0, glyphHeight = 0;
  std::shared_ptr<const Texture> atlas;
  Rect source;
};

// characters and pens run in parallel, one entry per character, and top is measured downwards from
// the top of the block.
struct Line {
  std::vector<int> characters;
  std::vector<float> pens;
  float width = 0;
  float ascent = 0;
  float height = 0;
  float top = 0;
};
}  // namespace

TextLayoutResult LayoutText(const std::vector<StyledCharacter>& text, const TextLayoutSettings& s, const Rect& rect) {
  TextLayoutResult result;
  result.characters.resize(text.size());
  if (!s.font) return result;
  const int n = static_cast<int>(text.size());
  // A tag size is scaled and rounded, so 30 at scale 0.5 gives 15; without one, fontSize is taken
  // unscaled, so a caller that shrinks the text must lower both.
  auto pixelsOf = [&](const StyledCharacter& c) {
    const int px = c.size > 0 ? static_cast<int>(std::lround(static_cast<float>(c.size) * s.sizeScale)) : s.fontSize;
    return std::clamp(px, 1, 512);
  };
  auto fontOf = [&](const StyledCharacter& c) { return (c.bold && s.boldFont ? s.boldFont : s.font).get(); };

  // Measure in runs of one font and size, so kerning inside a run is kept.
  std::vector<Measured> m(text.size());
  for (int i = 0; i < n;) {
    if (text[i].codepoint == U'\n') {
      // A break has no glyph, but its font and size set the height of a line that holds nothing
      // else.
      m[i].font = fontOf(text[i]);
      m[i].pixels = pixelsOf(text[i]);
      ++i;
      continue;
    }
    Font* font = fontOf(text[i]);
    const int px = pixelsOf(text[i]);
    int j = i;
    std::string run;
    while (j < n && text[j].codepoint != U'\n' && fontOf(text[j]) == font && pixelsOf(text[j]) == px)
      AppendUtf8(run, text[j++].codepoint);
    const TextLayout laid = font->Layout(run, px);
    for (int k = i; k < j; ++k) {
      Measured& x = m[k];
      x.font = font;
      x.pixels = px;
      const size_t g = static_cast<size_t>(k - i);
      // Glyphs are matched to characters by position in the run; a character past the last glyph
      // keeps zero advance and no atlas, so it is not drawn.
      if (g >= laid.glyphs.size()) continue;
      const GlyphPlacement& p = laid.glyphs[g];
      // The distance to the next glyph's box takes in kerning; the last glyph of a run has no
      // neighbour and uses its own advance.
      x.advance = g + 1 < laid.glyphs.size() ? laid.glyphs[g + 1].rect.x - p.rect.x : p.advance;
      x.glyphWidth = p.rect.width;
      x.glyphHeight = p.rect.height;
      x.atlas = p.atlas;
      x.source = p.source;
    }
    i = j;
  }

  // Break into lines.
  const float maxWidth = rect.width + 0.01f;
  std::vector<Line> lines(1);
  float pen = 0;
  auto place = [&](int i) {
    Line& line = lines.back();
    line.characters.push_back(i);
    line.pens.push_back(pen);
    pen += m[i].advance;
    // A space moves the pen without widening the line: "ab " with advances 10, 10 and 5, ended by
    // wrapping, has width 20 with the pen at 25.
    if (!IsSpace(text[i].codepoint)) line.width = std::max(line.width, pen);
  };
  auto newLine = [&] {
    lines.emplace_back();
    pen = 0;
  };
  for (int i = 0; i < n;) {
    const char32_t c = text[i].codepoint;
    if (c == U'\n') {
      place(i++);
      newLine();
      continue;
    }
    if (IsSpace(c)) {
      place(i++);
      continue;
    }
    int j = i;
    float word = 0;
    while (j < n && text[j].codepoint != U'\n' && !IsSpace(text[j].codepoint)) word += m[j++].advance;
    // At width 100, a word of 30 with the pen at 80 starts a new line. A pen of 0 means the line
    // is still fresh, and breaking there would leave an empty one.
    if (s.wrap && pen > 0 && pen + word > maxWidth) newLine();
    if (s.wrap && word > maxWidth) {
      for (int k = i; k < j; ++k) {
        // An overlong word already starts on a fresh line, so a break here always falls inside it.
        // The pen check lets each line take at least one character, however narrow the rectangle.
        if (pen > 0 && pen + m[k].advance > maxWidth) {
          newLine();
          result.brokeWords = true;
        }
        place(k);
      }
    } else {
      for (int k = i; k < j; ++k) place(k);
    }
    i = j;
  }

  // Line heights and baselines.
  const float baseAscent = s.font->Ascent(s.fontSize);
  const float baseHeight = s.font->LineHeight(s.fontSize);
  float top = 0;
  for (Line& line : lines) {
    for (int i : line.characters) {
      if (text[i].codepoint == U'\n' && line.characters.size() > 1) continue;
      line.ascent = std::max(line.ascent, m[i].font->Ascent(m[i].pixels));
      line.height = std::max(line.height, m[i].font->LineHeight(m[i].pixels));
    }
    // A line without characters, as after a final break or for empty text, still takes the height
    // of the base font.
    if (line.height <= 0) {
      line.ascent = baseAscent;
      line.height = baseHeight;
    }
    line.top = top;
    top += line.height * s.lineSpacing;
  }
  const Line& last = lines.back();
  // Spacing counts between lines but not after the last: two lines of height 20 at spacing 1.5
  // have tops 0 and 30 and a total of 50.
  result.height = last.top + last.height;
  result.lines = static_cast<int>(lines.size());
  for (const Line& line : lines) result.width = std::max(result.width, line.width);

  size_t kept = lines.size();
  if (s.truncate) {
    kept = 0;
    while (kept < lines.size() && lines[kept].top + lines[kept].height <= rect.height + 0.5f) ++kept;
  }
  // Only the lines kept are aligned, so truncated ones do not push the block up or down.
  const float shownHeight = kept > 0 ? lines[kept - 1].top + lines[kept - 1].height : 0.0f;
  // Relies on the anchors being numbered row by row in threes: MiddleRight is 5, giving across 1
  // and down 0.5.
  const int a = static_cast<int>(s.alignment);
  const float across = static_cast<float>(a % 3) * 0.5f;
  const float down = static_cast<float>(a / 3) * 0.5f;
  const float blockTop = rect.yMax() - (rect.height - shownHeight) * down;

  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float left = rect.xMin() + (rect.width - line.width) * across;
    const float baseline = blockTop - line.top - line.ascent;
    for (size_t k = 0; k < line.characters.size(); ++k) {
      const int i = line.characters[k];
      LaidCharacter& out = result.characters[static_cast<size_t>(i)];
      const Measured& x = m[static_cast<size_t>(i)];
      out.line = static_cast<int>(l);
      out.color = text[i].color;
      out.hasColor = text[i].hasColor;
      // The box hangs from the character's own ascent, so small and large sizes share one
      // baseline.
      const float glyphTop = baseline + (x.font ? x.font->Ascent(x.pixels) : 0.0f);
      if (x.atlas && x.glyphWidth > 0 && l < kept) {
        out.visible = true;
        out.atlas = x.atlas;
        out.source = x.source;
        out.rect = Rect(left + line.pens[k], glyphTop - x.glyphHeight, x.glyphWidth, x.glyphHeight);
      } else {
        out.rect = Rect(left + line.pens[k], baseline, 0, 0);
      }
    }
  }
  return result;
}

}  // namespace engine::ui
