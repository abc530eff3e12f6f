#pragma once
// The interface's part in the frame: one per runtime, added when the first canvas wakes.
// In the input stage it places root canvases (screen size, scaler, camera); in the drawing
// stage, before the render system, it places them again and lays out every canvas; then,
// as a subscriber of the render system's screen pass, it draws them.
//
// It also walks the canvases into one list of drawn graphics, in drawing order, which the
// event system reads for its raycasts.

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/projector.h"

namespace engine {
class RenderSystem;
}

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic as the canvases draw it this moment.
struct CanvasElement {
  Graphic* graphic = nullptr;
  const Canvas* root = nullptr;
  const Canvas* sorting = nullptr;  // whose layer and order it draws with
  int sortingLayerId = 0;
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  int sequence = 0;  // place in the walk; later draws over earlier within a layer and order
  float alpha = 1;   // product of the canvas groups above
  bool blocksRaycasts = true;
  int clip = -1;  // index of its clip polygon, -1 for none
  int mask = -1;  // index of the interface mask that cuts it, -1 for none
};

class CanvasSystem final : public RuntimeSystem {
 public:
  CanvasSystem();
  ~CanvasSystem() override;

  // The current runtime's, added on first use; none without a runtime.
  static CanvasSystem* Get();
  // The current runtime's if it has one.
  static CanvasSystem* Existing();

  int priority() const override { return 0; }
  void OnInput() override;
  void OnDraw() override;

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

  // Places every root canvas; with `layout` also lays out every canvas.
  void UpdateCanvases(bool layout);

  // Walks every enabled canvas: the graphics drawn, bottom first. Clip polygons are in the
  // target pixels (origin top-left) of each root's projection.
  const std::vector<CanvasElement>& CollectElements();
  const std::vector<CanvasElement>& elements() const { return elements_; }
  const std::vector<std::vector<Vector2>>& clips() const { return clips_; }

  // Adds every canvas's drawing to the screen pass.
  void Submit(DrawQueue& queue, const Projector& screen);

 private:
  struct WalkState;
  std::vector<const Canvas*> OrderedRoots() const;
  void Walk(const Transform& node, WalkState state);
  void Subscribe();

  std::vector<Canvas*> canvases_;
  std::vector<CanvasElement> elements_;
  std::vector<std::vector<Vector2>> clips_;
  struct UiMask {
    MaskShape shape;
    bool inverse = false;
  };
  std::vector<UiMask> masks_;
  std::optional<CameraView> rootView_;
  int screenHeight_ = 0, screenWidth_ = 0;
  RenderSystem* subscribedTo_ = nullptr;
  ScopedConnection drawConnection_;
};

}  // namespace engine::ui
