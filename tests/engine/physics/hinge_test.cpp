// Hinges: motors, limits, mirroring, moving anchors and connections made at run time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/hinge_joint_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using HingeTest = PhysicsTest;

// A static torso at the origin and a 1 x 0.2 limb reaching along +x in its own frame,
// hinged at the torso's centre.
struct Rig {
  GameObject* actor;
  GameObject* torso;
  GameObject* limb;
  HingeJoint2D* hinge;
};

// The limb's centre lies 0.5 along x and its anchor is at -0.5, so the pivot falls on the torso's
// centre, which is also the connected anchor (0, 0). The two anchors coincide from the start, so
// the joint has nothing to pull together in the first step.
Rig MakeRig(PhysicsTest& t, bool mirrored, Vector2 at = {0, 0}) {
  (void)t;
  Rig r;
  r.actor = GameObject::Create("Actor");
  r.actor->transform().SetPosition({at.x, at.y, 0});
  // The mirror sits on the parent, so the limb's own position, size and anchors are the same
  // numbers in both cases and only the world pose flips.
  if (mirrored) r.actor->transform().SetLocalScale({-1, 1, 1});
  r.torso = GameObject::Create("Torso", &r.actor->transform());
  r.torso->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  r.limb = GameObject::Create("Limb", &r.actor->transform());
  r.limb->transform().SetLocalPosition({0.5f, 0, 0});
  r.limb->AddComponent<Rigidbody2D>();
  r.limb->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
  r.hinge = r.limb->AddComponent<HingeJoint2D>();
  r.hinge->SetConnectedBody(r.torso->GetComponent<Rigidbody2D>());
  r.hinge->SetAnchor({-0.5f, 0});
  r.hinge->SetConnectedAnchor({0, 0});
  return r;
}

// The end opposite the anchor, one unit from the pivot. TransformPoint takes in the parent's
// mirror. Only the limb is read, so a Rig with its other members null will do.
Vector2 Tip(const Rig& r) { return r.limb->transform().TransformPoint({0.5f, 0, 0}); }

struct MotorCase {
  const char* name;
  bool mirrored;
  float speed;
  // Keeps its sign under mirroring: a raised limb is at 45 on either side.
  float angle;  // where it ends, in the hinge's frame
  // Cosine and sine of the angle, with x negated when mirrored: -30 gives (0.866, -0.5), or
  // (-0.866, -0.5) for the mirrored rig.
  Vector2 tip;  // where the limb's tip is drawn
};

class HingeMotorTest : public PhysicsTest, public ::testing::WithParamInterface<MotorCase> {};

// At 90 degrees per second the limb reaches 45 in 0.5 s and -30 in a third of a second. The 100
// steps last 2 s, so the first check already sees it pressed against the limit.
TEST_P(HingeMotorTest, AMotorTurnsTheLimbToItsLimitAndHoldsIt) {
  const MotorCase& c = GetParam();
  Rig r = MakeRig(*this, c.mirrored);
  r.hinge->SetLimits({-30, 45});
  r.hinge->SetUseLimits(true);
  r.hinge->SetMotor({c.speed, 1000});
  r.hinge->SetUseMotor(true);
  // No step has run yet, so the angle read next is that of the starting pose, before motor or
  // gravity has moved anything.
  world->SyncTransforms();
  EXPECT_FLOAT_EQ(r.hinge->jointAngle(), 0);  // measured from the pose it was made in
  Steps(100);
  EXPECT_NEAR(r.hinge->jointAngle(), c.angle, 1.0f);
  Vector2 tip = Tip(r);
  EXPECT_NEAR(tip.x, c.tip.x, 0.03f);
  EXPECT_NEAR(tip.y, c.tip.y, 0.03f);
  // One more second with the motor still pushing: a limb that crept past the limit or bounced off
  // it would show in the angle or in the speed.
  Steps(50);
  EXPECT_NEAR(r.hinge->jointAngle(), c.angle, 1.0f);  // and holds there
  EXPECT_NEAR(r.hinge->jointSpeed(), 0, 5.0f);
}

// The game turns the motor round for a mirrored player; the engine mirrors the limits.
INSTANTIATE_TEST_SUITE_P(Cases, HingeMotorTest,
                         ::testing::Values(MotorCase{"Up", false, 90, 45, {0.707f, 0.707f}},
                                           MotorCase{"Down", false, -90, -30, {0.866f, -0.5f}},
                                           MotorCase{"MirroredUp", true, -90, 45, {-0.707f, 0.707f}},
                                           MotorCase{"MirroredDown", true, 90, -30, {-0.866f, -0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Limits and motor are switched and altered on a hinge that is already simulating, so the changes
// have to reach the joint in use and not just the next one made.
TEST_F(HingeTest, LimitsAndMotorChangeWhileRunning) {
  Rig r = MakeRig(*this, false);
  r.hinge->SetUseLimits(true);
  r.hinge->SetLimits({-10, 10});
  r.hinge->SetUseMotor(true);
  r.hinge->SetMotor({120, 1000});
  Steps(50);
  EXPECT_NEAR(r.hinge->jointAngle(), 10, 1.0f);
  // The limb stands near 10, outside the new range of 20 to 60. It has to come into the range and
  // then be driven on to the upper limit, 50 degrees away, which takes about 0.4 s of the 1.2 s
  // that follow.
  r.hinge->SetLimits({60, 20});  // given the wrong way round: swapped
  EXPECT_FLOAT_EQ(r.hinge->limits().min, 20);
  Steps(60);
  EXPECT_NEAR(r.hinge->jointAngle(), 60, 1.0f);
  r.hinge->SetUseMotor(false);
  r.hinge->SetUseLimits(false);
  // Without drag the freed limb would still be swinging after the 4 s below, and its tip could be
  // caught at any height. At rest the tip is at y = -1.
  r.limb->GetComponent<Rigidbody2D>()->SetAngularDrag(5);
  Steps(200);
  EXPECT_LT(Tip(r).y, -0.9f);  // hangs
}

// Runs a test's own code inside the fixed step. Set step before the first step runs, since calling
// an empty std::function throws.
class Follow final : public Component {
 public:
  std::function<void()> step;
  void FixedUpdate() override { step(); }
};

TEST_F(HingeTest, AConnectedAnchorMovedEveryStepCarriesTheLimb) {
  GameObject* limb = Box("Arm", {0.5f, 2}, {1, 0.2f});
  auto* hinge = limb->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-0.5f, 0});
  hinge->SetConnectedAnchor({0, 2});  // a world point: no connected body
  Vector2 rim{0, 2};
  // The callback holds rim and hinge by reference, so it must not run after this test's body has
  // returned.
  limb->AddComponent<Follow>()->step = [&] {
    // 0.04 per step of 0.02 s is 2 units per second, and 100 steps bring the point to x = 4.
    rim.x += 0.04f;
    hinge->SetConnectedAnchor(rim);
  };
  limb->GetComponent<Rigidbody2D>()->SetAngularDrag(5);
  Steps(100);
  Vector2 shoulder = limb->transform().TransformPoint({-0.5f, 0, 0});
  EXPECT_NEAR(rim.x, 4.0f, 0.05f);
  EXPECT_NEAR((shoulder - rim).magnitude(), 0, 0.1f);
  // Hanging quite straight the tip would be 1 below the point; 0.7 leaves room for the limb
  // trailing behind the movement.
  EXPECT_LT(Tip({nullptr, nullptr, limb, hinge}).y, rim.y - 0.7f);  // hanging under the moving point
}

TEST_F(HingeTest, ALimbConnectedAtRunTimeToAnotherBodyHangsFromIt) {
  GameObject* rim = Box("Rim", {0, 3}, {0.5f, 0.1f});
  auto* rimBody = rim->GetComponent<Rigidbody2D>();
  rimBody->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* arm = Box("Arm", {0, 2}, {0.2f, 1});
  auto* hinge = arm->AddComponent<HingeJoint2D>();
  // Switched off before the first step, so the unfinished hinge never holds the arm. Ten steps of
  // free fall lower it by about 0.2.
  hinge->SetEnabled(false);
  Steps(10);
  EXPECT_LT(arm->transform().position().y, 2.0f);  // falling, held by nothing

  hinge->SetAnchor({0, 0.5f});
  hinge->SetConnectedBody(rimBody);
  // The arm has dropped since it was made, so the anchor is worked out from where its top is now,
  // in the rim's own coordinates. A fixed offset would jerk the arm to another place when the
  // hinge is enabled.
  hinge->SetConnectedAnchor(rimBody->GetPoint(arm->transform().TransformPoint({0, 0.5f, 0})));
  hinge->SetEnabled(true);
  rimBody->SetVelocity({1, 0});
  // Taken after the fall, as this is the height the hinge has to keep.
  float y = arm->transform().position().y;
  Steps(100);
  EXPECT_NEAR(arm->transform().position().y, y, 0.2f);
  EXPECT_GT(arm->transform().position().x, 1.5f);  // carried along by the rim
  EXPECT_EQ(hinge->connectedBody(), rimBody);
}

// The objects of the first round are still there in the second, so the pairs stand 5 apart and the
// first bodies differ in name.
TEST_F(HingeTest, HingedBodiesTouchEachOtherOnlyWhenAsked) {
  for (bool ask : {false, true}) {
    GameObject* a = Box(ask ? "A2" : "A1", {ask ? 5.0f : 0.0f, 0}, {1, 1});
    GameObject* b = Box("B", {ask ? 5.5f : 0.5f, 0}, {1, 1});  // overlapping, not nested
    // Without gravity the pairs stay where they were put, and the log depends on the hinge setting
    // alone.
    for (GameObject* g : {a, b}) g->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* h = b->AddComponent<HingeJoint2D>();
    h->SetConnectedBody(a->GetComponent<Rigidbody2D>());
    h->SetConnectedAnchor({0.5f, 0});
    h->SetEnableCollision(ask);
    auto* log = b->AddComponent<ContactLog>();
    Steps(3);
    EXPECT_EQ(log->Count("enter " + a->name()), ask ? 1 : 0);
  }
}

TEST_F(HingeTest, TheReactionHoldsUpAHangingLimb) {
  GameObject* limb = Box("Arm", {0, 0}, {0.2f, 1});
  limb->GetComponent<Rigidbody2D>()->SetMass(2);
  auto* hinge = limb->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({0, 0.5f});
  // A world point that coincides with the limb's top, so the limb already hangs straight and the
  // force settles to its weight: 2 * 9.81 = 19.62, upwards.
  hinge->SetConnectedAnchor({0, 0.5f});
  Steps(50);
  EXPECT_NEAR(hinge->reactionForce().y, 2 * 9.81f, 0.5f);
  EXPECT_NEAR(hinge->reactionForce().x, 0, 0.5f);
}

TEST_F(HingeTest, DestroyingTheConnectedBodyLetsTheLimbGo) {
  Rig r = MakeRig(*this, false, {0, 3});
  Steps(20);
  EXPECT_LT(Tip(r).y, 2.5f);  // swinging down about the torso
  // The torso is at (0, 3), so the hinged end must stay 3 from the origin however far the limb has
  // swung.
  EXPECT_NEAR(Vector2(r.limb->transform().TransformPoint({-0.5f, 0, 0})).magnitude(), 3.0f, 0.02f);
  // Torso and limb are siblings under the actor, so this removes the connected body and leaves the
  // limb and its hinge alive.
  Destroy(r.torso);
  Steps(30);
  EXPECT_LT(r.limb->transform().position().y, 1.0f);
  EXPECT_EQ(r.hinge->connectedBody(), nullptr);
  EXPECT_FLOAT_EQ(r.hinge->jointAngle(), 0);
}

// Two hinges that cannot work: one connected to its own body, one on an object with no
// Rigidbody2D. Together they may log a single error over 20 steps, and the limb must fall freely,
// about 0.8 in 0.4 s.
TEST_F(HingeTest, AHingeWithoutABodyOrConnectedToItselfHoldsNothing) {
  LoggedErrors errors;
  GameObject* limb = Box("Arm", {0, 0}, {0.2f, 1});
  auto* hinge = limb->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(limb->GetComponent<Rigidbody2D>());
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<HingeJoint2D>();
  Steps(20);
  EXPECT_EQ(errors.count, 1);  // once, not every step
  EXPECT_LT(limb->transform().position().y, -0.5f);
}

}  // namespace
}  // namespace slamvik::testing
