#pragma once
// The shattered backboard: shards on 3D point bodies, kinematic in place until a strike
// releases them.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody;
}

namespace slamvik {

class BackboardShatterController final : public Component {
 public:
  // Releases the shards within `radius` of `point` (world units) at about `shatterForce`
  // units per second, away from a point 2 units below `point`, and detaches them. Without
  // usePieceColliderOffset every shard is released.
  void ShatterAtPoint(Vector3 point, float radius, float shatterForce);

  std::vector<Ref<Rigidbody>> myPieces;
  bool usePieceColliderOffset = false;  // measure from each shard's box centre
};

}  // namespace slamvik
