/*
 * Records a shard's parent and local pose and holds its body still; another Store after the shard
 * has moved overwrites that pose.
 */
#include "src/presentation/fractured_pieces.h"

#include "engine/physics/rigidbody.h"

namespace slamvik {

void FracturedPieces::Store() {
  Transform* up = transform().parent();
  parent = up ? &up->gameObject() : nullptr;
  oriPosLocal = transform().localPosition();
  oriRotLocal = transform().localRotation();
  oriScale = transform().localScale();
  if (!rb) rb = GetComponent<Rigidbody>();
  if (Rigidbody* body = rb) {
    body->SetKinematic(true);
    body->SetUseGravity(true);
  }
}

}  // namespace slamvik
