// Bodies and transforms: the physics model of docs/architecture.md.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/pose_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using BodyTest = PhysicsTest;

TEST_F(BodyTest, AFallingBoxComesToRestOnTheGroundAndDrivesItsTransform) {
  Ground(0);
  GameObject* box = Box("Box", {0, 3});
  box->transform().SetLocalPosition({0, 3, 5});
  // Starts tilted, so the box lands on a corner and has to topple onto a side before it can rest.
  box->transform().SetLocalEulerAngles({0, 0, 30});
  Steps(150);
  Vector3 p = box->transform().position();
  // A box of height 1 rests with its centre half a unit above the ground.
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(p.z, 5.0f);  // depth is the game's; physics keeps it
  float angle = box->transform().eulerAngles().z;
  // Adding 1 before the remainder keeps angles just under a quarter turn together with those just
  // over: 359.9 gives 0.9, where the plain remainder would be 89.9.
  EXPECT_NEAR(std::fmod(angle + 1.0f, 90.0f), 1.0f, 1.5f);  // lies flat on a side
  EXPECT_LT(box->GetComponent<Rigidbody2D>()->velocity().magnitude(), 0.05f);
}

TEST_F(BodyTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject* box = Box("Box", {0, 0});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  Steps(10);
  // Writes the transform directly, not through the body, after the body has already moved for ten
  // steps.
  box->transform().SetPosition({10, 5, 0});
  box->transform().SetEulerAngles({0, 0, 90});
  Steps(1);
  // One step of 0.02 s at speed 1 carries the box on from its new place, 10 + 0.02.
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-3f);
  EXPECT_NEAR(rb->position().y, 5.0f, 1e-3f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 1e-2f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, ANestedBodyFollowsAParentMovedByCodeButNotOneMovedByPhysics) {
  GameObject* actor = GameObject::Create("Actor");  // no body: moved by code
  // Limb has a body of its own but hangs under a transform without one, so moving that transform
  // by code has to carry the body along.
  GameObject* limb = Box("Limb", {1, 0}, {0.5f, 0.5f}, &actor->transform());
  limb->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Steps(1);
  actor->transform().SetPosition({0, 4, 0});
  Steps(1);
  EXPECT_NEAR(limb->GetComponent<Rigidbody2D>()->position().y, 4.0f, 1e-3f);

  GameObject* torso = Box("Torso", {-5, 0}, {1, 1});
  torso->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  torso->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  GameObject* arm = Box("Arm", {-5, 2}, {0.5f, 0.5f}, &torso->transform());
  arm->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  // 25 steps are half a second: the torso moves 2 * 0.5 = 1, from -5 to -4.
  Steps(25);
  EXPECT_NEAR(torso->transform().position().x, -4.0f, 1e-3f);
  EXPECT_NEAR(arm->transform().position().x, -5.0f, 1e-3f);  // its own body holds it
  EXPECT_NEAR(arm->GetComponent<Rigidbody2D>()->position().x, -5.0f, 1e-3f);
}

TEST_F(BodyTest, KinematicAndStaticBodiesIgnoreGravity) {
  GameObject* k = Box("Kinematic", {0, 0});
  GameObject* s = Box("Static", {5, 0});
  k->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  k->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
  s->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  Steps(50);
  // A kinematic body still moves by its own velocity: 50 steps of 0.02 s at speed 1 make one unit.
  EXPECT_NEAR(k->transform().position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(s->transform().position().y, 0.0f, 1e-6f);
}

TEST_F(BodyTest, MassSetAtRunTimeScalesTheResponseToAnImpulse) {
  GameObject* light = Box("Light", {0, 0});
  GameObject* heavy = Box("Heavy", {5, 0});
  for (GameObject* g : {light, heavy}) g->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  heavy->GetComponent<Rigidbody2D>()->SetMass(4);
  EXPECT_FLOAT_EQ(heavy->GetComponent<Rigidbody2D>()->mass(), 4.0f);
  heavy->GetComponent<Rigidbody2D>()->SetMass(-1);  // refused
  // The change in velocity is impulse divided by mass: 4 / 1 = 4 for the light box and 4 / 4 = 1
  // for the heavy one. The second value also shows that the refused mass did not replace the 4.
  for (GameObject* g : {light, heavy}) g->GetComponent<Rigidbody2D>()->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(light->GetComponent<Rigidbody2D>()->velocity().x, 4.0f, 1e-4f);
  EXPECT_NEAR(heavy->GetComponent<Rigidbody2D>()->velocity().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, DragGravityScaleAndWorldGravityShapeTheFall) {
  GameObject* plain = Box("Plain", {0, 0});
  GameObject* floating = Box("Floating", {3, 0});
  GameObject* dragged = Box("Dragged", {6, 0});
  floating->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  dragged->GetComponent<Rigidbody2D>()->SetDrag(5);
  Steps(50);
  // One second of free fall is half of 9.81, about 4.9 units. The tolerance leaves room for the
  // error of moving in steps.
  EXPECT_NEAR(plain->transform().position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(floating->transform().position().y, 0.0f);
  // Heights are negative here, so greater than half means that the dragged box fell less than half
  // as far.
  EXPECT_GT(dragged->transform().position().y, plain->transform().position().y / 2);
  // Gravity now points along +x. The floating box must ignore this as well, since its scale of 0
  // applies to whatever gravity the world has.
  world->SetGravity({9.81f, 0});
  Steps(50);
  EXPECT_FLOAT_EQ(floating->transform().position().x, 3.0f);
  EXPECT_GT(plain->transform().position().x, 1.0f);
}

TEST_F(BodyTest, ABodyOffSimulationHoldsStillAndTouchesNothing) {
  Ground(0);
  GameObject* box = Box("Box", {0, 2});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetSimulated(false);
  Steps(30);
  EXPECT_FLOAT_EQ(box->transform().position().y, 2.0f);
  // At this height the lower edge is at -0.1, below the ground's surface, so a simulated box would
  // touch at once.
  box->transform().SetPosition({0, 0.4f, 0});  // into the ground
  auto* log = box->AddComponent<ContactLog>();
  Steps(5);
  EXPECT_TRUE(log->lines.empty());
  rb->SetSimulated(true);
  Steps(30);
  // Back in the simulation, the box is pushed out of the ground and rests at half its height
  // again.
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
}

// Out of the simulation a nested body rides its parent body as a plain child would, and it
// comes back into the simulation where it was carried to.
TEST_F(BodyTest, ANestedBodyOffSimulationRidesItsParentBody) {
  GameObject* torso = Box("Torso", {0, 0}, {1, 1});
  auto* torsoBody = torso->GetComponent<Rigidbody2D>();
  torsoBody->SetGravityScale(0);
  // Moves on both axes, so that the offsets below would show a child left behind on either one.
  torsoBody->SetVelocity({2, -1});
  GameObject* arm = Box("Arm", {0, 2}, {0.5f, 0.5f}, &torso->transform());
  auto* armBody = arm->GetComponent<Rigidbody2D>();
  armBody->SetGravityScale(0);
  Steps(1);
  armBody->SetSimulated(false);
  // Taken after the arm left the simulation, so the movement of the first step does not count.
  const Vector3 before = arm->transform().position() - torso->transform().position();
  // Half a second at speed 2 moves the torso by one unit, in which the arm has to follow.
  Steps(25);
  EXPECT_GT(torso->transform().position().x, 0.9f) << "the parent moved";
  const Vector3 offset = arm->transform().position() - torso->transform().position();
  EXPECT_NEAR(offset.x, before.x, 1e-3f);
  EXPECT_NEAR(offset.y, before.y, 1e-3f);
  armBody->SetSimulated(true);
  // Read before the next step, so the check catches a body that jumps back to where it left the
  // simulation.
  const Vector3 carried = arm->transform().position();
  Steps(1);
  EXPECT_NEAR(armBody->position().x, carried.x, 1e-3f) << "back in the simulation where it was carried";
  EXPECT_NEAR(armBody->position().y, carried.y, 1e-3f);
}

TEST_F(BodyTest, SleepAndWake) {
  GameObject* box = Box("Box", {0, 0});
  auto* rb = box->GetComponent<Rigidbody2D>();
  // Without gravity nothing acts on the box, so sleeping and waking come from the calls alone.
  rb->SetGravityScale(0);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_TRUE(rb->IsAwake());
}

TEST_F(BodyTest, AFastBodyWithContinuousDetectionDoesNotPassThroughAThinOne) {
  GameObject* plank = Box("Plank", {5, 0}, {0.05f, 4});
  plank->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  // Heavy enough that the hit hardly moves it; a light plank could be pushed along.
  plank->GetComponent<Rigidbody2D>()->SetMass(1000);
  GameObject* bullet = Ball("Bullet", {0, 0}, 0.05f);
  auto* rb = bullet->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  // 300 * 0.02 = 6 units in one step, from 0 to beyond the plank at 5. Looking only at the places
  // where steps end would miss the contact.
  rb->SetVelocity({300, 0});
  Steps(5);
  EXPECT_LT(bullet->transform().position().x, 5.0f);
}

TEST_F(BodyTest, RemovingTheBodyLeavesTheObjectWhereItWas) {
  GameObject* box = Box("Box", {0, 0});
  Steps(10);
  // The height reached by falling. Gravity must not pull the object any further once the body is
  // gone.
  float y = box->transform().position().y;
  Destroy(box->GetComponent<Rigidbody2D>());
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().position().y, y);
  EXPECT_EQ(world->bodyCount(), 0);
  // The collider outlives the body and must not keep pointing at it.
  EXPECT_EQ(box->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

// The plane pose is what is drawn: it maps local points where the 3D transform does, under
// mirrored and turned parents alike.
struct Hierarchy {
  // Becomes the name of the test case, so it must be unique and hold only letters and digits.
  const char* name;
  Vector3 parentScale;
  float parentZ;
  Vector3 childScale;
  float childZ;
};

// Joins the physics fixture with the parameter, so the pose rules are checked once for each
// hierarchy in the list below.
class PoseTest : public PhysicsTest, public ::testing::WithParamInterface<Hierarchy> {};

TEST_P(PoseTest, ThePlanePoseMapsPointsAsTheTransformDoes) {
  const Hierarchy& h = GetParam();
  GameObject* parent = GameObject::Create("Parent");
  // The parent's depth of 3 is there to be checked at the end, after a write that gives only a
  // plane position and an angle.
  parent->transform().SetPosition({2, 1, 3});
  parent->transform().SetLocalScale(h.parentScale);
  parent->transform().SetLocalEulerAngles({0, 0, h.parentZ});
  GameObject* child = GameObject::Create("Child", &parent->transform());
  child->transform().SetLocalPosition({1, 0.5f, 0});
  child->transform().SetLocalScale(h.childScale);
  child->transform().SetLocalEulerAngles({0, 0, h.childZ});
  Pose2D pose = Pose2DRules::WorldPose(child->transform());
  // The two unit axes show a swapped or mirrored direction, and the third point checks both axes
  // together.
  for (Vector2 local : {Vector2{1, 0}, Vector2{0, 1}, Vector2{0.3f, -0.7f}}) {
    Vector3 want = child->transform().TransformPoint(local);
    Vector2 got = pose.TransformPoint(local);
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    // The inverse must lead back to the starting point, under mirroring and uneven scale too.
    Vector2 back = pose.InverseTransformPoint(got);
    EXPECT_NEAR(back.x, local.x, 1e-4f);
    EXPECT_NEAR(back.y, local.y, 1e-4f);
  }
  // Writing the pose back gives the same pose (what a body does after each step).
  Pose2DRules::Write(child->transform(), {4, -2}, pose.angle + 25);
  Pose2D after = Pose2DRules::WorldPose(child->transform());
  EXPECT_NEAR(after.position.x, 4, 1e-4f);
  EXPECT_NEAR(after.position.y, -2, 1e-4f);
  // Compares through the shortest turn, so angles a full turn apart count as equal.
  EXPECT_NEAR(Mathf::DeltaAngle(after.angle, pose.angle + 25), 0, 1e-3f);
  EXPECT_NEAR(child->transform().position().z, 3, 1e-4f);
}

// The mirrored cases flip the parent, the child or both, since two flips cancel out. In FlatDepth
// the parent's depth scale is 0, which cannot be divided out when a place in the world is turned
// into a local one.
INSTANTIATE_TEST_SUITE_P(Cases, PoseTest,
                         ::testing::Values(Hierarchy{"Plain", {1, 1, 1}, 0, {1, 1, 1}, 30},
                                           Hierarchy{"Scaled", {2, 0.5f, 1}, 0, {1, 3, 1}, 0},
                                           Hierarchy{"Turned", {1, 1, 1}, 40, {1, 1, 1}, 30},
                                           Hierarchy{"MirroredParent", {-1, 1, 1}, 0, {1, 1, 1}, 30},
                                           Hierarchy{"MirroredTurnedParent", {-1.5f, 1.5f, 1}, 20, {1, 1, 1}, 30},
                                           Hierarchy{"MirroredChild", {1, 1, 1}, 15, {-1, 1, 1}, 30},
                                           Hierarchy{"BothMirrored", {-1, 1, 1}, 10, {-1, 1, 1}, 30},
                                           Hierarchy{"FlatDepth", {-1, 1, 0}, 10, {1, 1, 0.1f}, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, AMirroredObjectMirrorsItsShapes) {
  GameObject* actor = GameObject::Create("Actor");
  // The mirror sits on the parent, so the shape has to take it from the hierarchy and not from its
  // own scale.
  actor->transform().SetLocalScale({-1, 1, 1});
  GameObject* part = GameObject::Create("Part", &actor->transform());
  // A right triangle pointing to +x in its own frame.
  part->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {0, 1}});
  // Mirrored back, the point is (1.5, 0.1). The slanted edge runs from (2, 0) to (0, 1), and 1.5 /
  // 2 + 0.1 = 0.85 is below 1, so it lies inside.
  EXPECT_TRUE(world->OverlapPoint({-1.5f, 0.1f}));
  EXPECT_FALSE(world->OverlapPoint({1.5f, 0.1f}));
  // In the triangle's own frame this is (0.2, 0.7), and 0.2 / 2 + 0.7 = 0.8 is inside as well.
  EXPECT_TRUE(part->GetComponent<Collider2D>()->OverlapPoint({-0.2f, 0.7f}));
}

// Baskets are turned a quarter about the vertical axis; their plane shapes keep their size
// and are not mirrored, while children still move where the 3D turn puts them.
TEST_F(BodyTest, TurningAboutTheVerticalNeitherTurnsNorSquashesPlaneShapes) {
  for (float yTurn : {90.0f, -90.0f}) {
    GameObject* basket = GameObject::Create("Basket");
    // Puts the two baskets 24 units apart, as the first is still in the world when the second is
    // tested.
    basket->transform().SetPosition({yTurn > 0 ? -12.0f : 12.0f, 0, 0});
    basket->transform().SetEulerAngles({0, yTurn, 0});
    // The half width is 1. Seen along the turned axis the box would shrink to nothing, so the
    // points 0.9 to either side show that it keeps its width.
    basket->AddComponent<BoxCollider2D>()->SetSize({2, 0.5f});
    GameObject* rim = GameObject::Create("Rim", &basket->transform());
    rim->transform().SetLocalPosition({0, 1, 1});  // one unit towards the court
    rim->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    float x = basket->transform().position().x;
    EXPECT_TRUE(world->OverlapPoint({x + 0.9f, 0}));
    EXPECT_TRUE(world->OverlapPoint({x - 0.9f, 0}));
    // The quarter turn maps the rim's local +z to world +x for 90 degrees and to -x for -90, so
    // both rims lie one unit nearer to x = 0, at -11 and 11.
    float towardsCentre = x < 0 ? 1.0f : -1.0f;
    EXPECT_TRUE(world->OverlapPoint({x + towardsCentre, 1})) << yTurn;
  }
}

}  // namespace
}  // namespace slamvik::testing
