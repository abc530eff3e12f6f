#pragma once
// Internal: lays styled characters out in a rectangle for Text. Lines break at '\n' and,
// when wrapping, before a word that would pass the right edge (a word longer than a whole
// line is broken between characters). Each line stands on the baseline of its largest
// font, is as tall as that font's line height times the spacing, and is aligned across the
// rectangle; the block of lines is aligned up and down. With truncation, lines that do not
// fit whole in the rectangle's height are left out.

#include <memory>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

struct TextLayoutSettings {
  std::shared_ptr<Font> font;
  std::shared_ptr<Font> boldFont;  // the regular font when there is no bold one
  int fontSize = 14;
  // Multiplies the sizes of <size> tags (best fit shrinks the whole text together).
  float sizeScale = 1;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = false;
};

struct LaidCharacter {
  bool visible = false;  // draws a glyph (and was not truncated)
  int line = 0;
  Rect rect;  // local canvas units (y up); zero width for spaces and breaks
  std::shared_ptr<const Texture> atlas;
  Rect source;
  Color color = Color::white();
  bool hasColor = false;
};

struct TextLayoutResult {
  std::vector<LaidCharacter> characters;
  float width = 0;   // widest line
  float height = 0;  // all lines
  int lines = 0;
  bool brokeWords = false;  // a word was broken between characters
};

// `rect` is the local rectangle laid into (its width only matters when wrapping).
TextLayoutResult LayoutText(const std::vector<StyledCharacter>& text, const TextLayoutSettings& settings,
                            const Rect& rect);

}  // namespace engine::ui
