#pragma once
// Text drawn in the world (shirt numbers, labels over the court), sorted like any renderer.
// One font pixel is characterSize * 0.01 world units, so fontSize 32 with characterSize 1
// gives lines about 0.32 units tall. The anchor is the point of the text's box placed at the
// object's origin.

#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class TextMesh final : public Renderer {
 public:
  static constexpr float UnitsPerFontPixel = 0.01f;

  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    text_ = std::move(t);
    dirty_ = true;
  }
  // Nothing draws without a font; the default font is loaded on first draw when none is set.
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    dirty_ = true;
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int px) {
    fontSize_ = std::clamp(px, 1, 512);
    dirty_ = true;
  }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float s) { characterSize_ = s; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) {
    lineSpacing_ = s;
    dirty_ = true;
  }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) {
    alignment_ = a;
    dirty_ = true;
  }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  // The laid-out text (font pixels), laid out again after a change.
  const TextLayout& layout();
  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Projector& view) override;

 private:
  Matrix4x4 LayoutToWorld() const;
  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 32;
  float characterSize_ = 1;
  float lineSpacing_ = 1;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  Color color_ = Color::white();
  TextLayout layout_;
  bool dirty_ = true;
};

}  // namespace engine
