/*
 * Looks up the other side's object for a 2D contact, and copes with a null gameObject.
 */
#include "engine/physics/collision_2d.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Collision2D::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

const std::string& Collision2D::tag() const {
  // A local string would leave the returned reference dangling.
  static const std::string none;
  return gameObject ? gameObject->tag() : none;
}

bool Collision2D::CompareTag(std::string_view t) const { return gameObject && gameObject->CompareTag(t); }

}  // namespace engine
