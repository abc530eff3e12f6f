#pragma once
// Interface text: UTF-8 in a font (DejaVuSans unless set), laid out in its rectangle.
//
// Sizes are font pixels, which are canvas units. Rich text (on by default) takes <b>,
// <color=...> and <size=n> (see rich_text.h). Lines break at '\n' and, with wrapping, at
// the rectangle's width; with truncation lines that do not fit its height are not shown.
// With best fit the text takes the largest size between the bounds at which it fits its
// rectangle without breaking a word (the smallest when none fits); <size> tags shrink with
// it. `upperCase` shows the characters in upper case without touching the markup.
//
// Characters are counted without the markup, spaces and line breaks included; each can be
// displaced by an offset in canvas units (per-character tweens), kept until the text
// changes. The preferred width is the widest line unwrapped; the preferred height is the
// height wrapped at the rectangle's width, both at the set size.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween_targets.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic, public LayoutSource, public CharacterOffsetsTarget {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  // Never null: the default font when none is set or the set one is missing.
  std::shared_ptr<Font> font() const;
  void SetFont(std::shared_ptr<Font> f);
  int fontSize() const { return fontSize_; }
  // Clamped to [1, 512].
  void SetFontSize(int px);
  FontStyle fontStyle() const { return style_; }
  void SetFontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int px);
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int px);
  bool upperCase() const { return upperCase_; }
  void SetUpperCase(bool on);

  // The size the text is drawn at (best fit's choice, else fontSize).
  int fontSizeUsed() const;
  float preferredWidth() const;
  float preferredHeight() const;
  int lineCount() const;

  // ---- characters (markup left out) ----
  int characterCount() const override;
  bool characterVisible(int index) const override;
  // The glyph's box in local canvas units, offset not included; empty for a bad index.
  Rect characterRect(int index) const;
  Vector3 characterOffset(int index) const override;
  void SetCharacterOffset(int index, Vector3 offset) override;
  void ResetCharacterOffsets();

  void Populate(UiMesh& mesh) override;
  LayoutSizes layoutSizes(Axis axis) const override;

 private:
  struct Cache {
    long version = -1;
    Vector2 size{-1, -1};
    TextLayoutResult result;
    int sizeUsed = 0;
  };
  void Changed() { ++version_; }
  const std::vector<StyledCharacter>& Characters() const;
  TextLayoutSettings Settings(int size, bool wrap, bool truncate) const;
  const Cache& Laid() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle style_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool richText_ = true;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  bool upperCase_ = false;

  long version_ = 0;
  std::vector<Vector3> offsets_;
  mutable long parsedVersion_ = -1;
  mutable std::vector<StyledCharacter> characters_;
  mutable Cache laid_;
  mutable long preferredWidthVersion_ = -1;
  mutable float preferredWidth_ = 0;
  mutable Cache preferredHeight_;
};

}  // namespace engine::ui
