/*
 * Lays out text only when a setter has marked it dirty, then places the box by its anchor. Submit
 * calls layout() before LayoutToWorld(), which reads the measured size.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/game_object.h"

namespace engine {

const TextLayout& TextMesh::layout() {
  if (!font_) font_ = Fonts::Default();
  // Without a font the flag stays set, so layout happens once one is there.
  if (dirty_ && font_) {
    layout_ = font_->Layout(text_, fontSize_, alignment_, lineSpacing_);
    dirty_ = false;
  }
  return layout_;
}

Matrix4x4 TextMesh::LayoutToWorld() const {
  const float s = characterSize_ * UnitsPerFontPixel;
  // The anchor's value is read as a grid of three columns and three rows: MiddleRight is 5, so
  // column 2 and row 1, which shifts by the full width and half the height.
  const int a = static_cast<int>(anchor_);
  const float ax = (a % 3) * 0.5f * layout_.metrics.width;
  const float ay = (a / 3) * 0.5f * layout_.metrics.height;
  return transform().localToWorldMatrix() * Matrix4x4::TRS({-ax * s, ay * s, 0}, Quaternion::identity(), {s, s, 1});
}

Bounds TextMesh::bounds() const {
  Matrix4x4 m = LayoutToWorld();
  const float w = layout_.metrics.width, h = layout_.metrics.height;
  Vector3 c[4] = {m.MultiplyPoint3x4({0, -h, 0}), m.MultiplyPoint3x4({w, -h, 0}), m.MultiplyPoint3x4({w, 0, 0}),
                  m.MultiplyPoint3x4({0, 0, 0})};
  return Bounds::FromPoints(c, 4);
}

void TextMesh::Submit(DrawQueue& queue, const Projector& view) {
  if (text_.empty()) return;
  const TextLayout& l = layout();
  Font::DrawRun(queue, view, drawKey(), l, LayoutToWorld(), color_);
}

}  // namespace engine
