#pragma once
// A backboard shard's rest pose: Store() keeps its parent and local pose and makes its body
// kinematic (gravity on), so the shard can be put back in place when the board is mended.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody;
}

namespace slamvik {

class FracturedPieces final : public Component {
 public:
  void Store();

  Vector3 oriPosLocal;
  Quaternion oriRotLocal;
  Vector3 oriScale{1, 1, 1};
  Ref<GameObject> parent;
  Ref<Rigidbody> rb;  // the shard's own when not set
};

}  // namespace slamvik
