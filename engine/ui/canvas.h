#pragma once
// A canvas: the root of an interface drawn over the world, or a nested canvas inside one
// that keeps or overrides its parent's sorting.
//
// Units. Inside a canvas, positions and sizes are canvas units (reference pixels): screen
// pixels divided by the root canvas's scale factor (set by its CanvasScaler, 1 without one).
// In world space:
// - a screen overlay's world units are screen pixels, origin at the bottom-left of the
//   screen, z towards the screen; the root stands at the screen's centre with the scale
//   factor as its scale, so a canvas unit is `scaleFactor` pixels and world distances of
//   interface objects (positions, speeds, distances between them) are pixels;
// - a canvas drawn through a camera stands `planeDistance` in front of that camera, facing
//   it, scaled so it fills the camera's viewport; its world units are the camera's world
//   units. Without a usable camera (none, destroyed, disabled, or rendering into a texture)
//   it behaves as a screen overlay.
//
// Drawing. Every canvas draws in the screen pass after the world, through the draw queue:
// by sorting layer, then order (a root's own, or a nested canvas's when it overrides
// sorting), then canvases drawn through a camera before overlays, then root canvases in the
// order they were enabled, then hierarchy order. A disabled canvas draws nothing below it
// and takes no pointer. A root canvas sets its own world position, rotation and (local)
// scale, so it belongs at the root of its scene.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  Camera* worldCamera() const { return camera_.get(); }
  void SetWorldCamera(Camera* camera);
  // World units in front of the camera.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d);

  // A nested canvas draws with its parent's sorting unless it overrides it. A root canvas
  // always uses its own.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  int sortingLayerID() const { return sortingLayerId_; }
  // Unknown ids and names log a warning and keep the current layer.
  void SetSortingLayerID(int id);
  std::string sortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int sortingOrder() const { return sortingOrder_; }
  // Clamped to [-32768, 32767].
  void SetSortingOrder(int order);

  // Screen pixels per canvas unit, from the root canvas.
  float scaleFactor() const;
  // Set on a root canvas (the scaler does); > 0.
  void SetScaleFactor(float factor);
  // Canvas units per world unit of sprites drawn by images (sliced borders, native sizes).
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float p) { referencePixelsPerUnit_ = p > 0 ? p : 100.0f; }

  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas* rootCanvas();
  const Canvas* rootCanvas() const;
  Canvas* parentCanvas() const;
  // The canvas whose sorting this one draws with.
  const Canvas& sortingCanvas() const;
  // The camera that turns screen points into this canvas's space; none for an overlay.
  Camera* eventCamera() const;
  // Screen pixels (origin bottom-left) the root canvas covers.
  Rect pixelRect() const;
  RectTransform& rectTransform();

  // Places root canvases and lays out every canvas now (otherwise done each frame before
  // drawing).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Internal: puts a root canvas where its mode says, sized to its screen or camera.
  void PlaceRoot();

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100;
  bool overrideSorting_ = false;
  int sortingLayerId_ = 0;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
};

}  // namespace engine::ui
