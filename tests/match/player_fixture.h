#pragma once
// Players on a bare court floor in a fresh runtime: the game's physics layers, the rig files
// from the source content folder and the match's actor spawner (players without catalogue
// players, under their computer control). Each frame of Physics() is exactly one physics step.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/actor_spawner.h"
#include "src/match/match_physics.h"
#include "src/match/match_scenes.h"
#include "src/match/player_motor.h"
#include "src/match/player_rig.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class PlayerTest : public RuntimeTest {
 protected:
  static constexpr float PhysicsStep = 0.02f;

  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    RegisterPlayerTemplates();
    ApplyMatchPhysics();
    floor = CreateCourtFloor();
    spawner = GameObject::Create("ActorSpawner")->AddComponent<ActorSpawner>();
  }

  // A player as the match places it, released (as at kick-off) unless asked otherwise.
  PlayerMotor* Spawn(bool leftFacing, float x, bool release = true) {
    GameObject* actor = spawner->SpawnActorAt(nullptr, leftFacing, x, false);
    EXPECT_NE(actor, nullptr);
    actors.push_back(actor);
    auto* motor = actor->GetComponentInChildren<PlayerMotor>();
    Physics(1);  // Start runs in the frame after creation
    if (release) motor->SetCanMove(true);
    return motor;
  }
  // A spawned player standing still on the floor.
  PlayerMotor* SpawnStanding(bool leftFacing, float x = 0) {
    PlayerMotor* m = Spawn(leftFacing, x);
    Physics(150);
    EXPECT_TRUE(m->Grounded());
    return m;
  }

  void Physics(int steps) { Step(steps, PhysicsStep); }
  // Steps until the condition holds; false after `maxSteps`.
  template <class F>
  bool PhysicsUntil(F&& condition, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
      if (condition()) return true;
      Physics(1);
    }
    return condition();
  }

  static Vector2 Position(PlayerMotor* m) { return m->Rigidbody()->position(); }
  static Vector2 Velocity(PlayerMotor* m) { return m->Rigidbody()->velocity(); }
  // The body's tilt from upright, degrees in (-180, 180].
  static float Tilt(PlayerMotor* m) { return Mathf::DeltaAngle(0, m->Rigidbody()->rotation()); }

  static bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
  // Every body of every player has a finite pose and velocity.
  bool AllFinite() const {
    for (GameObject* a : actors)
      for (Rigidbody2D* rb : a->GetComponentsInChildren<Rigidbody2D>(true))
        if (!Finite(rb->position()) || !Finite(rb->velocity()) || !std::isfinite(rb->rotation())) return false;
    return true;
  }

  GameObject* floor = nullptr;
  ActorSpawner* spawner = nullptr;
  std::vector<GameObject*> actors;
};

}  // namespace slamvik::testing
