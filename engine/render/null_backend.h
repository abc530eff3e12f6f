#pragma once
// A backend that draws nothing and records every request of the last frame, per target, so
// tests can read what would have been drawn, in which order and with which masks.

#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

class NullBackend final : public RenderBackend {
 public:
  struct Target {
    uint64_t textureId = 0;  // 0: the screen
    Rect viewport;
    std::optional<Color> clear;
    std::vector<DrawRequest> requests;
  };

  explicit NullBackend(PixelSize size = {1280, 720}) : size_(size) {}
  std::string_view name() const override { return "null"; }
  PixelSize outputSize() const override { return size_; }
  void SetOutputSize(PixelSize s) { size_ = s; }
  void BeginFrame() override;
  void BeginTarget(const std::shared_ptr<const RenderTexture>& target, const Rect& viewport,
                   std::optional<Color> clear) override;
  void Draw(const DrawRequest& request) override;
  void Present() override { ++frames_; }
  std::optional<Image> ReadPixels(const std::shared_ptr<const RenderTexture>&) override { return std::nullopt; }

  // The last frame's targets in the order they were drawn.
  const std::vector<Target>& targets() const { return targets_; }
  // Every request of the last frame, all targets, in drawing order.
  std::vector<DrawRequest> requests() const;
  int framesPresented() const { return frames_; }

 private:
  PixelSize size_;
  std::vector<Target> targets_;
  int frames_ = 0;
};

}  // namespace engine
