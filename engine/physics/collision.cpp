/*
 * Reads the other side's object through its pointer, giving null, false or an empty tag without
 * one.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

const std::string& Collision::tag() const {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  return gameObject ? gameObject->tag() : none;
}

bool Collision::CompareTag(std::string_view t) const { return gameObject && gameObject->CompareTag(t); }

}  // namespace engine
