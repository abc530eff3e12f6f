#pragma once
// Where the throw gauge stands over a player, on the actor: world positions from the head,
// below it (at depth 0) or on top of it. Objects set in `_powerIndicatorTransform` and
// `_powerIndicatorTransformOnTop` are kept at those points each frame.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik {

class PowerIndicator final : public Component {
 public:
  void LateUpdate() override;

  Vector3 powerIndicatorPosition() const;
  Vector3 powerIndicatorPositionOnTop() const;

  Ref<GameObject> head;
  Vector3 belowHeadOffset{0, -1.6f, 0};
  Vector3 onTopOffset{0, 1.0f, 0};
  Ref<GameObject> _powerIndicatorTransform, _powerIndicatorTransformOnTop;
};

}  // namespace slamvik
