#pragma once
// What every drawing backend offers. The render system hands it, per view, a target (the
// screen or a render texture), a viewport and the sorted requests of that view.

#include <optional>
#include <string_view>

#include "engine/render/draw_request.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string_view name() const = 0;
  // The screen target, in pixels.
  virtual PixelSize outputSize() const = 0;
  virtual void BeginFrame() {}
  // target: nullptr for the screen. viewport in target pixels (origin top-left); drawing is
  // clipped to it. clear: fill the viewport with this colour first.
  virtual void BeginTarget(const std::shared_ptr<const RenderTexture>& target, const Rect& viewport,
                           std::optional<Color> clear) = 0;
  virtual void Draw(const DrawRequest& request) = 0;
  virtual void EndTarget() {}
  virtual void Present() {}
  // The screen as drawn so far this frame (target nullptr) or a render texture's pixels.
  // Nothing when this backend keeps no pixels.
  virtual std::optional<Image> ReadPixels(const std::shared_ptr<const RenderTexture>& target) = 0;
  // True when the screen can still be read after Present (a picture in memory).
  virtual bool keepsPicture() const { return false; }
};

}  // namespace engine
