/*
 * Runs a frame through the backend: each camera's requests are gathered in a queue, finished and
 * drawn to its target, then screen-space content goes over the screen in a last pass. Normal
 * frames and captures share DrawViews and differ in who presents. Only RenderFrame advances the
 * frame count and ends the debug-drawing frame, so a capture does neither.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/null_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
bool Drawable(const Renderer* r) { return r->alive() && r->isActiveAndEnabled(); }
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) {
    Log::Warning("The render system got no backend; drawing nothing");
    backend_ = std::make_unique<NullBackend>();
  }
  // Publishes the size at once, so Screen is already right before the first frame is drawn.
  PixelSize s = backend_->outputSize();
  Screen::SetSize(s.width, s.height);
}

RenderSystem* RenderSystem::Current() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::OnDraw() {
  if (drawing)
    RenderFrame();
  else
    DebugDraw::EndFrame(Runtime::HasCurrent() ? Time::realtimeSinceStartup() : 0.0f);
}

void RenderSystem::RenderFrame() {
  DrawViews(true);
  ++frames_;
  // Must follow DrawViews, which submits the debug shapes once for each camera.
  DebugDraw::EndFrame(Runtime::HasCurrent() ? Time::realtimeSinceStartup() : 0.0f);
}

// Turns queued requests into flat shapes of one colour. Alpha is kept for requests and vertices,
// so red at alpha 0.5 painted white becomes white at 0.5; grey, flash and outline are zeroed
// because they would alter the paint.
void RenderSystem::Repaint(DrawQueue& queue, Color paint) {
  for (DrawRequest& r : queue.requests()) {
    r.silhouette = true;
    r.color = Color(paint.r, paint.g, paint.b, r.color.a);
    r.grayscale = r.flashAmount = r.outlineThickness = 0;
    for (DrawVertex& v : r.vertices) v.color = Color(paint.r, paint.g, paint.b, v.color.a);
  }
}

void RenderSystem::DrawViews(bool present) {
  backend_->BeginFrame();
  PixelSize out = backend_->outputSize();
  Screen::SetSize(out.width, out.height);
  const Rect full(0, 0, static_cast<float>(out.width), static_cast<float>(out.height));

  const auto& renderers = Renderer::registry();
  // Visibility is rebuilt on every pass; the camera loop sets it again for renderers that add at
  // least one request.
  for (Renderer* r : renderers) r->MarkVisible(false);

  const std::vector<Camera*> cameras = Camera::allCameras();
  // The empty-screen fill is skipped when a camera clears the whole screen anyway.
  const bool covered = std::any_of(cameras.begin(), cameras.end(), [&](Camera* c) {
    // A camera that draws to a texture or to part of the screen leaves screen pixels unfilled, so
    // it does not count.
    return !c->targetTexture() && c->clearFlags() == CameraClearFlags::SolidColor && c->rect() == Rect(0, 0, 1, 1);
  });
  if (!covered) {
    backend_->BeginTarget(nullptr, full, emptyColor);
    backend_->EndTarget();
  }

  for (Camera* cam : cameras) {
    CameraView view = cam->View();
    queue_.Clear();
    const uint32_t mask = cam->cullingMask();
    for (Renderer* r : renderers) {
      if (!Drawable(r) || r->screenSpace()) continue;
      // Bit n stands for layer n: a mask of 5 lets layers 0 and 2 through.
      if ((mask & (1u << r->gameObject().layer())) == 0) continue;
      size_t before = queue_.requests().size();
      r->Submit(queue_, view);
      if (queue_.requests().size() > before) r->MarkVisible(true);
    }
    DebugDraw::Submit(queue_, view);
    queue_.Finish();
    // Runs after the debug shapes were queued, so they are repainted too.
    if (cam->replacementPaint()) Repaint(queue_, *cam->replacementPaint());
    // Left empty, it keeps what the target already holds, so a later camera can draw over an
    // earlier one.
    std::optional<Color> clear;
    if (cam->clearFlags() == CameraClearFlags::SolidColor) clear = cam->backgroundColor();
    backend_->BeginTarget(cam->targetTexture(), view.viewport(), clear);
    for (const DrawRequest& req : queue_.requests()) backend_->Draw(req);
    backend_->EndTarget();
  }

  screenQueue_.Clear();
  ScreenProjector screen(out.width, out.height);
  // Camera culling masks and replacement paint play no part in this pass.
  for (Renderer* r : renderers)
    if (Drawable(r) && r->screenSpace()) r->Submit(screenQueue_, screen);
  drawScreen_.Raise(screenQueue_, screen);
  screenQueue_.Finish();
  if (!screenQueue_.requests().empty()) {
    // No clear colour, or the camera pictures underneath would be lost.
    backend_->BeginTarget(nullptr, full, std::nullopt);
    for (const DrawRequest& req : screenQueue_.requests()) backend_->Draw(req);
    backend_->EndTarget();
  }
  if (present) backend_->Present();
}

std::optional<Image> RenderSystem::CaptureFrame() {
  // Without a kept picture the screen has to be read before Present, so the views are drawn again,
  // read and only then presented. Otherwise the last drawn picture is returned without drawing
  // anything.
  if (!backend_->keepsPicture()) {
    DrawViews(false);
    auto img = backend_->ReadPixels(nullptr);
    backend_->Present();
    return img;
  }
  return backend_->ReadPixels(nullptr);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
  auto img = CaptureFrame();
  if (!img) {
    Log::Error("No picture to save to '" + file.string() + "' (the " + std::string(backend_->name()) +
               " backend keeps no pixels)");
    return false;
  }
  return img->SavePng(file);
}

std::optional<Image> RenderSystem::ReadPixels(const std::shared_ptr<const RenderTexture>& texture) {
  return backend_->ReadPixels(texture);
}

}  // namespace engine
