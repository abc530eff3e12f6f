#pragma once
// Shared set-up of the physics tests: a fresh runtime with a 2D world, one physics step per
// frame, builders for the usual objects and a component that records its contact hooks.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

// Writes one line per hook: "<hook> <other object's name>".
class ContactLog final : public engine::Component {
 public:
  std::vector<std::string> lines;
  std::vector<engine::Collision2D> enters;  // copies, for the fields
  int Count(const std::string& line) const;

  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnCollisionStay2D(const engine::Collision2D& c) override;
  void OnCollisionExit2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

// Counts the errors logged while it lives, and keeps them off the test output.
class LoggedErrors {
 public:
  LoggedErrors();
  ~LoggedErrors();
  int count = 0;

 private:
  engine::ScopedConnection connection_;
};

class PhysicsTest : public RuntimeTest {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override;
  // Frames of exactly one physics step each.
  void Steps(int n) { runtime->Frames(n, kStep); }

  engine::GameObject* Ground(float topY = 0, float width = 40);
  engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size = {1, 1},
                          engine::Transform* parent = nullptr);
  engine::GameObject* Ball(const std::string& name, engine::Vector2 at, float radius = 0.25f);
  engine::GameObject* Trigger(const std::string& name, engine::Vector2 at, engine::Vector2 size);

  engine::PhysicsWorld2D* world = nullptr;
};

}  // namespace slamvik::testing
