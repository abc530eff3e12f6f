#pragma once
// Draws the 2D physics world (colliders, triggers, joints, contacts) through the renderer's
// debug lines each frame. Put one in a scene to see a match before its art exists.

#include "engine/core/component.h"

namespace engine {

class PhysicsDebugView final : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace engine
