// Six motorised ragdolls of 12 bodies and a ball, 6,000 steps, through our layer (a runtime
// with PhysicsWorld2D, components and transforms) and as a bare Box2D world built the same
// way. Prints the ratio; the goal is at most 1.3.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using namespace engine;

// 6,000 steps of 0.02 s make 120 simulated seconds per run. Both benchmarks share these constants,
// the part table and MotorSpeed, so a change here alters both worlds alike.
constexpr int kSteps = 6000;
constexpr int kRagdolls = 6;
constexpr float kDt = 0.02f;
double g_box2dShare = 0;  // seconds of the last run of our layer spent inside Box2D's step

// One part: centre and size relative to the actor's feet, the part it hangs from, where the
// hinge is (relative to the actor) and its limits.
struct Part {
  // BM_OurLayer finds the torsos by the name "Torso" when it averages their heights, so renaming
  // that row would leave its torsoY at 0.
  const char* name;
  // Index into kParts, or -1 for the root. A parent must stand before its children, because both
  // builders look it up among the parts already made.
  int parent;
  Vector2 centre, size, hinge;
  // Degrees, for an actor facing right; the bare world turns them into radians and mirrors them
  // itself.
  float lo, hi;
};
// The hinge of the torso row stays empty because a part without a parent gets no joint. Twelve
// parts therefore give eleven hinges, and hinge 0 is the head's.
const Part kParts[] = {
    {"Torso", -1, {0, 1.6f}, {0.5f, 0.8f}, {}, 0, 0},
    {"Head", 0, {0, 2.25f}, {0.4f, 0.4f}, {0, 2.0f}, -30, 30},
    {"UpperArmL", 0, {-0.35f, 1.7f}, {0.15f, 0.5f}, {-0.35f, 1.95f}, -90, 90},
    {"ForeArmL", 2, {-0.35f, 1.25f}, {0.12f, 0.45f}, {-0.35f, 1.45f}, 0, 120},
    {"UpperArmR", 0, {0.35f, 1.7f}, {0.15f, 0.5f}, {0.35f, 1.95f}, -90, 90},
    {"ForeArmR", 4, {0.35f, 1.25f}, {0.12f, 0.45f}, {0.35f, 1.45f}, 0, 120},
    {"ThighL", 0, {-0.13f, 0.95f}, {0.18f, 0.5f}, {-0.13f, 1.2f}, -60, 60},
    {"ShinL", 6, {-0.13f, 0.45f}, {0.15f, 0.5f}, {-0.13f, 0.7f}, -90, 0},
    {"FootL", 7, {-0.2f, 0.14f}, {0.3f, 0.12f}, {-0.13f, 0.2f}, -20, 20},
    {"ThighR", 0, {0.13f, 0.95f}, {0.18f, 0.5f}, {0.13f, 1.2f}, -60, 60},
    {"ShinR", 9, {0.13f, 0.45f}, {0.15f, 0.5f}, {0.13f, 0.7f}, -90, 0},
    {"FootR", 10, {0.2f, 0.14f}, {0.3f, 0.12f}, {0.13f, 0.2f}, -20, 20},
};
constexpr int kPartCount = sizeof(kParts) / sizeof(kParts[0]);
// The six actors stand at -10, -6, -2, 2, 6 and 10, so the last three are mirrored.
float ActorX(int i) { return -10.0f + 4.0f * static_cast<float>(i); }
bool Mirrored(int i) { return ActorX(i) > 0; }  // the right side faces left
// Degrees per second, swinging between -120 and 120. The hinge's index shifts the phase by one
// radian each, so the joints of a ragdoll don't move in unison.
float MotorSpeed(float t, int hinge) { return 120.0f * std::sin(3.0f * t + static_cast<float>(hinge)); }

// ---------------------------------------------------------------- our layer

class Motors final : public Component {
 public:
  // Filled by BuildOurs in kParts order. The index sets the motor's phase, so the order has to
  // match the bare world's lists.
  std::vector<HingeJoint2D*> hinges;
  void FixedUpdate() override {
    float t = Time::fixedTime();
    // The torque limit of 500 is the same as maxMotorTorque in the bare world.
    for (size_t i = 0; i < hinges.size(); ++i) hinges[i]->SetMotor({MotorSpeed(t, static_cast<int>(i)), 500});
  }
};

// Adds a collider but no Rigidbody2D; the counterpart in the bare world is a b2_staticBody.
void StaticBox(const char* name, Vector2 at, Vector2 size) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition({at.x, at.y, 0});
  g->AddComponent<BoxCollider2D>()->SetSize(size);
}

void BuildOurs() {
  StaticBox("Ground", {0, -0.5f}, {60, 1});
  StaticBox("WallL", {-15, 5}, {1, 10});
  StaticBox("WallR", {15, 5}, {1, 10});
  for (int r = 0; r < kRagdolls; ++r) {
    GameObject* actor = GameObject::Create("Actor");
    actor->transform().SetPosition({ActorX(r), 0, 0});
    // The flip has to come before the parts are placed, since TransformPoint below applies it. For
    // actor 3 at x = 2, the centre of UpperArmL at -0.35 lands at 2.35, just where the bare world
    // puts it.
    if (Mirrored(r)) actor->transform().SetLocalScale({-1, 1, 1});
    std::vector<GameObject*> parts;
    auto* motors = actor->AddComponent<Motors>();
    for (const Part& p : kParts) {
      Transform* parent = p.parent < 0 ? &actor->transform() : &parts[static_cast<size_t>(p.parent)]->transform();
      GameObject* g = GameObject::Create(p.name, parent);
      g->transform().SetPosition(actor->transform().TransformPoint({p.centre.x, p.centre.y, 0}));
      g->AddComponent<Rigidbody2D>();
      g->AddComponent<BoxCollider2D>()->SetSize(p.size);
      if (p.parent >= 0) {
        auto* h = g->AddComponent<HingeJoint2D>();
        h->SetConnectedBody(parts[static_cast<size_t>(p.parent)]->GetComponent<Rigidbody2D>());
        // Each anchor is relative to its own body's centre. For the head, the hinge at y = 2.0 is
        // -0.25 from the head's centre (2.25) and 0.4 from the torso's (1.6), so both name the
        // same point.
        h->SetAnchor(p.hinge - p.centre);
        h->SetConnectedAnchor(p.hinge - kParts[p.parent].centre);
        h->SetLimits({p.lo, p.hi});
        h->SetUseLimits(true);
        h->SetUseMotor(true);
        motors->hinges.push_back(h);
      }
      // Added for every part, the torso too, so that a position in this list equals the index in
      // kParts.
      parts.push_back(g);
    }
  }
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({0, 5, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  rb->SetVelocity({7, 3});
  rb->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  auto* c = ball->AddComponent<CircleCollider2D>();
  c->SetRadius(0.25f);
  c->SetBounciness(0.8f);
}

void BM_OurLayer(benchmark::State& state) {
  for (auto _ : state) {
    // Building the world and tearing it down are kept out of the timing, so only the steps count.
    state.PauseTiming();
    auto runtime = std::make_unique<Runtime>();
    runtime->AddSystem<PhysicsWorld2D>();
    // The fixed step is made equal to the frame time passed to Frame below.
    Time::SetFixedDeltaTime(kDt);
    BuildOurs();
    PhysicsWorld2D& world = *runtime->GetSystem<PhysicsWorld2D>();
    double box2dMs = 0;
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) {
      runtime->Frame(kDt);
      box2dMs += world.lastStepMilliseconds();  // Box2D times its own steps anyway
    }
    state.PauseTiming();
    g_box2dShare = box2dMs / 1000.0;
    // The two counters describe the final state, to be held against those of the bare world:
    // contacts, and the mean torso height, which starts at 1.6.
    state.counters["touching"] = static_cast<double>(runtime->GetSystem<PhysicsWorld2D>()->contactCount());
    float height = 0;
    for (Rigidbody2D* rb : FindObjectsOfType<Rigidbody2D>())
      if (rb->gameObject().name() == "Torso") height += rb->position().y / kRagdolls;
    state.counters["torsoY"] = height;
    // Destroys the world that the reference above points to, so everything read from it has to be
    // read before this.
    runtime.reset();
    state.ResumeTiming();
  }
}

// ---------------------------------------------------------------- bare Box2D

b2Body* BareBox(b2World& w, b2BodyType type, Vector2 at, Vector2 size, int16 group) {
  b2BodyDef def;
  def.type = type;
  def.position.Set(at.x, at.y);
  b2Body* body = w.CreateBody(&def);
  b2PolygonShape shape;
  // SetAsBox takes half extents: the 0.5 by 0.8 torso becomes 0.25 by 0.4.
  shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  b2FixtureDef f;
  f.shape = &shape;
  f.density = 1;
  f.friction = 0.4f;
  f.filter.groupIndex = group;
  body->CreateFixture(&f);
  // The inertia is scaled by the same factor as the mass, so the shape's mass distribution is
  // kept. The torso has area 0.4 and so mass 0.4, which gives k = 2.5. Static bodies are left out
  // because their mass is 0 and k would divide by it.
  if (type == b2_dynamicBody) {  // 1 kg each, as our layer's default
    b2MassData md;
    body->GetMassData(&md);
    float k = 1.0f / md.mass;
    md.I *= k;
    md.mass = 1;
    body->SetMassData(&md);
  }
  return body;
}

void BM_BareBox2D(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    BareBox(*world, b2_staticBody, {0, -0.5f}, {60, 1}, 0);
    BareBox(*world, b2_staticBody, {-15, 5}, {1, 10}, 0);
    BareBox(*world, b2_staticBody, {15, 5}, {1, 10}, 0);
    std::vector<b2RevoluteJoint*> hinges[kRagdolls];
    b2Body* torsos[kRagdolls];
    for (int r = 0; r < kRagdolls; ++r) {
      float sx = Mirrored(r) ? -1.0f : 1.0f;
      std::vector<b2Body*> bodies;
      for (const Part& p : kParts) {
        // Fixtures that share a negative group never collide, so each ragdoll gets its own, from
        // -1 to -6, and its parts pass through each other while different ragdolls still collide.
        // Zero would mean no group, hence r + 1.
        b2Body* b = BareBox(*world, b2_dynamicBody, {ActorX(r) + sx * p.centre.x, p.centre.y}, p.size,
                            static_cast<int16>(-(r + 1)));
        if (p.parent >= 0) {
          b2RevoluteJointDef j;
          // Initialize derives the local anchors and the reference angle from the bodies' present
          // pose, so both must already stand in their starting places. The parent is body A, so
          // the joint angle is the child's relative to it.
          j.Initialize(bodies[static_cast<size_t>(p.parent)], b, b2Vec2(ActorX(r) + sx * p.hinge.x, p.hinge.y));
          j.enableLimit = true;
          // Mirroring reverses the sense of rotation, so the limits change sign and also swap,
          // which keeps lower below upper: a forearm's 0 to 120 becomes -120 to 0.
          j.lowerAngle = (sx > 0 ? p.lo : -p.hi) * Mathf::Deg2Rad;
          j.upperAngle = (sx > 0 ? p.hi : -p.lo) * Mathf::Deg2Rad;
          j.enableMotor = true;
          j.maxMotorTorque = 500;
          hinges[r].push_back(static_cast<b2RevoluteJoint*>(world->CreateJoint(&j)));
        }
        bodies.push_back(b);
      }
      torsos[r] = bodies.front();
    }
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(0, 5);
    bd.linearVelocity.Set(7, 3);
    // The counterpart of the Continuous collision mode of the ball in our layer.
    bd.bullet = true;
    b2Body* ball = world->CreateBody(&bd);
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    b2FixtureDef cf;
    cf.shape = &circle;
    cf.density = 1;
    cf.friction = 0.4f;
    cf.restitution = 0.8f;
    ball->CreateFixture(&cf);
    b2MassData md;
    ball->GetMassData(&md);
    // The inertia has to be divided before the mass is overwritten with 1.
    md.I /= md.mass;
    md.mass = 1;
    ball->SetMassData(&md);
    state.ResumeTiming();
    // Counting from 1 makes the first step use t = 0.02 and the last t = 120.
    for (int s = 1; s <= kSteps; ++s) {
      float t = kDt * static_cast<float>(s);
      for (auto& list : hinges)
        for (size_t i = 0; i < list.size(); ++i)
          list[i]->SetMotorSpeed(MotorSpeed(t, static_cast<int>(i)) * Mathf::Deg2Rad);
      // 8 velocity and 3 position iterations per step.
      world->Step(kDt, 8, 3);
    }
    state.PauseTiming();
    int touching = 0;
    // Box2D's list also holds pairs whose bounding boxes merely overlap, so only those really
    // touching are counted.
    for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    state.counters["touching"] = touching;
    float height = 0;
    for (int r = 0; r < kRagdolls; ++r) height += torsos[r]->GetPosition().y / kRagdolls;
    state.counters["torsoY"] = height;
    world.reset();
    state.ResumeTiming();
  }
}

// The minimum time becomes part of the reported name, which is why main compares prefixes.
BENCHMARK(BM_OurLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareBox2D)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each run's time, so main can print the ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;  // per run (6,000 steps)
  // Only plain iteration runs are kept, not aggregates such as means. The raw accumulated time is
  // in seconds whatever unit is displayed, so it can be divided by g_box2dShare directly.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration)
        seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Zero stands for a benchmark that did not run, for instance when a filter left it out; its
  // ratio is then not printed.
  double ours = 0, bare = 0;
  for (auto& [name, secs] : reporter.seconds) {
    if (name.rfind("BM_OurLayer", 0) == 0) ours = secs;
    if (name.rfind("BM_BareBox2D", 0) == 0) bare = secs;
  }
  if (ours > 0 && bare > 0)
    std::printf("\nphysics_bench: our layer / bare Box2D = %.2f (goal: at most 1.30)\n", ours / bare);
  // The two worlds part ways after a while (the ragdolls are chaotic), so the line above also
  // carries the difference of their contacts; this one compares our layer with the Box2D
  // steps inside it.
  if (ours > 0 && g_box2dShare > 0)
    std::printf("physics_bench: our layer / its own Box2D steps = %.2f\n", ours / g_box2dShare);
  benchmark::Shutdown();
  return 0;
}
