#pragma once
// Draws the frame (the drawing stage): for each enabled camera, in order (render-texture
// cameras first, then by depth), every enabled renderer on an active object whose layer the
// camera sees submits its requests; the queue sorts them and the backend draws them into the
// camera's viewport. Then screen-space renderers and the `drawScreen` subscribers (the
// interface) draw over the whole screen, and the frame is presented.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_queue.h"
#include "engine/render/image.h"
#include "engine/render/render_backend.h"

namespace engine {

class RenderSystem final : public RuntimeSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  // Last in the drawing stage, after any system that feeds debug shapes.
  int priority() const override { return 1000; }
  void OnDraw() override;

  void RenderFrame();
  // Off: the drawing stage draws nothing and the last picture stays (a headless script's
  // long waits, whose frames no screenshot can save). Debug shapes still end with the frame.
  bool drawing = true;
  RenderBackend& backend() const { return *backend_; }
  template <class T>
  T* backendAs() const {
    return dynamic_cast<T*>(backend_.get());
  }

  // Interface drawing after the cameras: subscribers add requests through the screen projector
  // (screen pixels, origin bottom-left). Components subscribe with Component::Listen, so the
  // connection ends with them.
  Event<DrawQueue&, const Projector&>& drawScreen() { return drawScreen_; }

  // Colour of screen pixels no camera clears.
  Color emptyColor = Color::black();

  // The last frame's picture; re-draws the current state when the backend cannot read a
  // presented frame. Nothing when the backend keeps no pixels.
  std::optional<Image> CaptureFrame();
  bool SaveScreenshot(const std::filesystem::path& file);
  // A render texture's pixels (a camera's picture-in-picture view).
  std::optional<Image> ReadPixels(const std::shared_ptr<const RenderTexture>& texture);

  int framesDrawn() const { return frames_; }
  // The sorted requests of the screen pass of the last frame (tests).
  const DrawQueue& lastScreenQueue() const { return screenQueue_; }

  // The render system of the current runtime, if any.
  static RenderSystem* Current();

 private:
  void DrawViews(bool present);
  // A camera's replacement paint over every request it queued.
  static void Repaint(DrawQueue& queue, Color paint);
  std::unique_ptr<RenderBackend> backend_;
  Event<DrawQueue&, const Projector&> drawScreen_;
  DrawQueue queue_;
  DrawQueue screenQueue_;
  int frames_ = 0;
};

}  // namespace engine
