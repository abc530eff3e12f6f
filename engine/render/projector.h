#pragma once
// Maps world (or screen) points into render-target pixels. Cameras make one per frame
// (CameraView); the interface draws through ScreenProjector.

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Projector {
 public:
  virtual ~Projector() = default;
  // Target pixels, origin top-left; depth grows away from the viewer. False when the point
  // cannot be drawn (behind the near plane).
  virtual bool Project(Vector3 point, Vector2& pixel, float& depth) const = 0;
  // The part of the target drawn into, in target pixels (origin top-left).
  virtual Rect viewport() const = 0;
  // Target pixels per world unit at a depth (line widths, text sizes).
  virtual float PixelsPerUnit(float /*depth*/) const { return 1.0f; }
  // Fitting tolerance for rotated copies, in pixels.
  virtual float fitTolerance() const { return 0.35f; }
};

// Screen space for interface drawing: points are screen pixels with the origin at the
// bottom-left (as pointer positions), z is ignored for placement and used as depth.
class ScreenProjector final : public Projector {
 public:
  ScreenProjector(int width, int height) : width_(width), height_(height) {}
  bool Project(Vector3 p, Vector2& pixel, float& depth) const override {
    pixel = {p.x, static_cast<float>(height_) - p.y};
    depth = p.z;
    return true;
  }
  Rect viewport() const override { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

 private:
  int width_, height_;
};

}  // namespace engine
