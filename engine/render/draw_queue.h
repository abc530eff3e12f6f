#pragma once
// The drawing context: renderers add requests and masks for one view; Finish() sorts them by
// sorting layer, order and depth (farther first), then the order they came in, and resolves
// mask interaction. A backend then draws requests() in order.
//
// Masks: a mask with a custom range affects requests whose (layer value, order) lies after
// its back bound and up to its front bound; without one it affects every request. A request
// visible inside masks is dropped when no affecting mask overlaps it; one visible outside is
// drawn as is when none does. Otherwise the overlapping masks travel with the request and the
// backend cuts the picture by their alpha.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_request.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"

namespace engine {

struct MaskEntry {
  MaskShape shape;
  bool customRange = false;
  int frontLayerValue = 0, frontOrder = 0;
  int backLayerValue = 0, backOrder = 0;
};

// What a renderer fills in for every request it makes.
struct DrawKey {
  int sortingLayerId = 0;
  int sortingOrder = 0;
  uint64_t sourceId = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
};

class DrawQueue final {
 public:
  void Clear();
  void Add(DrawRequest request);
  void AddMask(MaskEntry mask);
  void Finish();
  const std::vector<DrawRequest>& requests() const { return requests_; }
  std::vector<DrawRequest>& requests() { return requests_; }
  const std::vector<MaskEntry>& masks() const { return masks_; }

  // Projects a sprite's quad (its local box under `localToWorld`) and adds it. Flips mirror
  // about the pivot. A material's texture offset on a repeating texture splits the quad so
  // the picture wraps. Returns false when nothing was added (behind the camera, off view).
  bool AddSprite(const Projector& view, const DrawKey& key, const std::shared_ptr<const Sprite>& sprite,
                 const Matrix4x4& localToWorld, Color color, bool flipX = false, bool flipY = false,
                 const MaterialEffects* effects = nullptr);
  // A textured quad given by four world corners (bottom-left, bottom-right, top-right,
  // top-left) with a source rectangle in texture pixels.
  bool AddQuad(const Projector& view, const DrawKey& key, std::shared_ptr<const Texture> texture, Rect source,
               const Vector3 (&world)[4], Color color, const MaterialEffects* effects = nullptr,
               std::shared_ptr<const Sprite> sprite = nullptr);
  // A one-pixel polyline of world points.
  bool AddLines(const Projector& view, const DrawKey& key, const std::vector<Vector3>& points, Color color,
                bool closed = false);
  // Coloured triangles of world points (three per triangle), untextured.
  bool AddTriangles(const Projector& view, const DrawKey& key, const std::vector<Vector3>& points,
                    const std::vector<Color>& colors);
  // Fills a request's sort key and source from the renderer's key (requests built by hand).
  void Stamp(DrawRequest& r, const DrawKey& key, float depth) const;

 private:
  std::vector<DrawRequest> requests_;
  std::vector<MaskEntry> masks_;
  uint32_t sequence_ = 0;
};

}  // namespace engine
