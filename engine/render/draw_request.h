#pragma once
// One thing to draw, as every renderer hands it to the draw queue. Positions are in pixels
// of the render target with the origin at its top-left (what backends speak); cameras and
// the screen projector convert from world and screen space.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };
enum class DrawKind : uint8_t { Quad, Triangles, Lines };
enum class BlendMode : uint8_t { Alpha, Additive };

struct DrawVertex {
  Vector2 position;  // target pixels
  Color color;
  Vector2 uv;  // 0..1 across the texture
};

// A projected quad seen as a rotated rectangle: centre, size, clockwise angle in degrees
// (screen y points down) and a horizontal flip. `exact` when the quad is such a rectangle
// within the fitting tolerance; only then may a backend draw it as a rotated copy.
struct QuadFit {
  Vector2 center;
  Vector2 size;
  float angle = 0;
  bool flip = false;
  bool exact = false;
};
// corners: bottom-left, bottom-right, top-right, top-left of the source rectangle.
QuadFit FitQuad(const Vector2 (&corners)[4], float tolerancePixels);

struct MaskShape {
  std::shared_ptr<const Sprite> sprite;
  Vector2 corners[4];  // as DrawRequest::corners
  float alphaCutoff = 0.2f;
  uint64_t maskId = 0;
};

struct DrawRequest {
  DrawKind kind = DrawKind::Quad;
  BlendMode blend = BlendMode::Alpha;
  // Sort key: layer value (place of the sorting layer), order, then depth (farther first),
  // then submission.
  int sortingLayerId = 0;
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  float depth = 0;
  uint32_t sequence = 0;
  // The renderer (object instance id) that asked; 0 for debug drawing.
  uint64_t sourceId = 0;

  // Quad: the sprite (may be null for plain textures), its texture and source rectangle
  // (texture pixels, origin top-left), the four projected corners and their fit.
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Texture> texture;
  Rect source;
  Vector2 corners[4];
  QuadFit fit;

  Color color = Color::white();
  float grayscale = 0;
  float flashAmount = 0;
  Color flashColor = Color::white();
  float outlineThickness = 0;
  Color outlineColor = Color::black();
  // Drawn as its shape only: every pixel the colour's RGB, at the picture's alpha times the
  // colour's (a camera's replacement paint).
  bool silhouette = false;

  MaskInteraction maskInteraction = MaskInteraction::None;
  // Filled by the queue: the masks whose range holds this request and that overlap it;
  // unless `ownMasks`, when the submitter set them (an interface mask above the graphic).
  std::vector<MaskShape> masks;
  bool ownMasks = false;

  // Triangles (texture optional) and lines (one-pixel polyline).
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<Vector2> points;
  bool closed = false;

  // Axis-aligned box of what is drawn, in target pixels.
  Rect Bounds() const;
};

}  // namespace engine
