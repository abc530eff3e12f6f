/*
 * Gives the physics tests their world, their stock objects and two recorders. SetUp starts the
 * base runtime first, because the physics world is added to it, and then sets the fixed step to
 * kStep, the same length Steps gives a frame. The builders put plain objects into that runtime and
 * return them for the test to adjust. ContactLog turns contact hooks into text lines that Count
 * looks up, while LoggedErrors listens to the log for as long as it exists.
 */
#include "tests/engine/physics/physics_fixture.h"

#include <algorithm>

namespace slamvik::testing {

using namespace engine;

// Compares whole lines, so "enter A1" does not count "trigger enter A1" or "stay A1".
int ContactLog::Count(const std::string& line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void ContactLog::OnCollisionEnter2D(const Collision2D& c) {
  lines.push_back("enter " + c.gameObject->name());
  enters.push_back(c);
}
void ContactLog::OnCollisionStay2D(const Collision2D& c) { lines.push_back("stay " + c.gameObject->name()); }
void ContactLog::OnCollisionExit2D(const Collision2D& c) { lines.push_back("exit " + c.gameObject->name()); }
void ContactLog::OnTriggerEnter2D(Collider2D& o) { lines.push_back("trigger enter " + o.gameObject().name()); }
void ContactLog::OnTriggerStay2D(Collider2D& o) { lines.push_back("trigger stay " + o.gameObject().name()); }
void ContactLog::OnTriggerExit2D(Collider2D& o) { lines.push_back("trigger exit " + o.gameObject().name()); }

LoggedErrors::LoggedErrors() {
  Log::SetEchoToStderr(false);
  // The handler captures this, so the subscription is kept in a member and ends with the object.
  connection_ = Log::OnMessage().Subscribe([this](LogLevel level, const std::string&) {
    if (level == LogLevel::Error) ++count;
  });
}

LoggedErrors::~LoggedErrors() { Log::SetEchoToStderr(true); }

void PhysicsTest::SetUp() {
  RuntimeTest::SetUp();
  world = &runtime->AddSystem<PhysicsWorld2D>();
  Time::SetFixedDeltaTime(kStep);
}

GameObject* PhysicsTest::Ground(float topY, float width) {
  GameObject* g = GameObject::Create("Ground");
  g->SetTag("Ground");
  // The box is 1 high, so its centre goes half a unit below the wanted top: topY 0 gives a slab
  // from -1 to 0. It has no Rigidbody2D.
  g->transform().SetPosition({0, topY - 0.5f, 0});
  g->AddComponent<BoxCollider2D>()->SetSize({width, 1});
  return g;
}

GameObject* PhysicsTest::Box(const std::string& name, Vector2 at, Vector2 size, Transform* parent) {
  GameObject* b = GameObject::Create(name, parent);
  // Set in world space after parenting, so the position given is a world point even when there is
  // a parent.
  b->transform().SetPosition({at.x, at.y, 0});
  b->AddComponent<Rigidbody2D>();
  b->AddComponent<BoxCollider2D>()->SetSize(size);
  return b;
}

GameObject* PhysicsTest::Ball(const std::string& name, Vector2 at, float radius) {
  GameObject* b = GameObject::Create(name);
  b->SetTag("Ball");
  b->transform().SetPosition({at.x, at.y, 0});
  b->AddComponent<Rigidbody2D>();
  b->AddComponent<CircleCollider2D>()->SetRadius(radius);
  return b;
}

GameObject* PhysicsTest::Trigger(const std::string& name, Vector2 at, Vector2 size) {
  GameObject* t = GameObject::Create(name);
  t->transform().SetPosition({at.x, at.y, 0});
  auto* box = t->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(true);
  return t;
}

}  // namespace slamvik::testing
