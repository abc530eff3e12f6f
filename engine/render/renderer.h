#pragma once
// Base of everything that draws: sorting layer (by id or name) and order, a material, the
// object layer a camera's culling mask tests, and visibility. Every frame the render system
// asks each enabled renderer on an active object to submit its requests for each camera.
// Screen-space renderers (interface particles) draw once, after the cameras, in screen pixels.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
 public:
  ~Renderer() override;

  int sortingLayerID() const { return sortingLayerId_; }
  // Unknown ids and names log a warning and keep the current layer.
  void SetSortingLayerID(int id);
  std::string sortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  // Clamped to [-32768, 32767].
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // The shared material (may be null: plain drawing).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownMaterial_ = false;
  }
  // This renderer's own copy, made from the shared one on first use.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

  // Drawn by some camera in the last frame.
  bool isVisible() const { return visible_; }
  virtual Bounds bounds() const;
  virtual bool screenSpace() const { return false; }

  // Adds this renderer's requests for one view. `view` is a camera's or the screen's.
  virtual void Submit(DrawQueue& queue, const Projector& view) = 0;

  DrawKey drawKey(MaskInteraction mask = MaskInteraction::None) const {
    return {sortingLayerId_, sortingOrder_, instanceId(), mask};
  }
  const MaterialEffects* effects() const { return material_ ? &material_->effects() : nullptr; }

  // Internal: the render system marks visibility and walks every renderer.
  void MarkVisible(bool v) { visible_ = v; }
  static const std::vector<Renderer*>& registry();

 protected:
  Renderer();

 private:
  int sortingLayerId_ = 0;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  bool visible_ = false;
};

}  // namespace engine
