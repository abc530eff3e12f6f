#pragma once
// A component that changes the material its object's graphic is drawn with, leaving the
// graphic's own (shared) material as it is. The canvas asks the object's first enabled one
// each time it draws the graphic.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine::ui {

class MaterialModifier : public Component {
 public:
  // `baseMaterial` may be null (the graphic draws without one).
  virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;

 protected:
  MaterialModifier() = default;
};

}  // namespace engine::ui
