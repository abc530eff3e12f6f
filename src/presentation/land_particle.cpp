/*
 * Turns a collision with a ground-tagged object into a burst of dust through the current match's
 * particle controller; with no match or no such controller, the landing leaves nothing.
 */
#include "src/presentation/land_particle.h"

#include "engine/physics/collision_2d.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/gameplay_particle_controller.h"

namespace slamvik {

namespace {
constexpr float FlatOnTheFloor = 90;  // degrees about x
}

int LandParticle::DrawCount() { return random_.Range(emitAmount - 2, emitAmount + 2); }

void LandParticle::OnCollisionEnter2D(const Collision2D& collision) {
  // The contact list is tested here because front() below needs an element.
  if (!collision.CompareTag("Ground") || collision.contacts.empty()) return;
  GameplayController* gc = GameplayController::Current();
  GameplayParticleController* fx = gc ? gc->particleController.get() : nullptr;
  if (!fx) return;
  const Vector2 at = collision.contacts.front().point;
  fx->EmitLandDust(DrawCount(), {at.x, at.y, 0}, Quaternion::Euler(FlatOnTheFloor, 0, 0));
}

}  // namespace slamvik
