// The player motor on the ragdoll, stepped in fixed physics steps on a bare court floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "src/match/leg_controller.h"
#include "src/match/self_correction.h"
#include "tests/match/player_fixture.h"

namespace slamvik::testing {
namespace {

class Motor : public PlayerTest {
 protected:
  // Counts the motor's jumps and landings, with the physics step of each jump.
  struct Watch {
    int jumps = 0, lands = 0, stunned = 0;
    std::vector<long long> jumpSteps;
  };
  void Follow(PlayerMotor* m, Watch& w) {
    follows.push_back(m->Del_OnJump.Subscribe([this, &w] {
      ++w.jumps;
      w.jumpSteps.push_back(runtime->time().physicsStepsDone);
    }));
    follows.push_back(m->Del_OnLand.Subscribe([&w] { ++w.lands; }));
    follows.push_back(m->Del_OnStunned.Subscribe([&w] { ++w.stunned; }));
  }
  std::vector<ScopedConnection> follows;
  // What the user control does with a press: no standing still, then the press.
  static void Press(PlayerMotor* m, bool rightButton, bool down) {
    m->StandStill = false;
    m->PlayerController_OnButtonChange(rightButton, down);
  }
  // Steps until the player is in the air and then standing again.
  bool HopAndLand(PlayerMotor* m) {
    return PhysicsUntil([&] { return !m->Grounded(); }, 20) && PhysicsUntil([&] { return m->Grounded(); }, 200);
  }
};

struct HopCase {
  const char* name;
  bool facingLeft;
  bool rightButton;
  bool forward;  // the press means forward for this facing
};

class MotorHop : public Motor, public ::testing::WithParamInterface<HopCase> {};

// One press of a standing player: one hop, up and in the screen direction of the button,
// recorded as forward or backward by facing; the player lands and stands upright again.
TEST_P(MotorHop, OnePressIsOneHopInTheButtonsDirection) {
  const HopCase& c = GetParam();
  PlayerMotor* m = SpawnStanding(c.facingLeft);
  Watch w;
  Follow(m, w);
  Vector2 start = Position(m);
  Press(m, c.rightButton, true);
  EXPECT_GT(Velocity(m).y, 5);
  EXPECT_EQ(m->previousMoveState, c.forward ? PreviousMoveState::MovingForward : PreviousMoveState::MovingBackward);
  Press(m, c.rightButton, false);
  float top = start.y;
  ASSERT_TRUE(PhysicsUntil([&] { return !m->Grounded(); }, 20));
  ASSERT_TRUE(PhysicsUntil(
      [&] {
        top = std::max(top, Position(m).y);
        return m->Grounded();
      },
      200));
  Physics(100);
  EXPECT_EQ(w.jumps, 1);
  EXPECT_GE(w.lands, 1);
  EXPECT_GT(top - start.y, 1.5f) << "a hop goes well above standing height";
  float moved = Position(m).x - start.x;
  EXPECT_GT(c.rightButton ? moved : -moved, 2) << "moved " << moved;
  EXPECT_TRUE(m->Grounded());
  EXPECT_LT(std::fabs(Tilt(m)), 15) << "lands on its feet";
  EXPECT_EQ(m->previousMoveState, PreviousMoveState::NoMove_LandedGround);
  EXPECT_TRUE(AllFinite());
}

INSTANTIATE_TEST_SUITE_P(Facings, MotorHop,
                         ::testing::Values(HopCase{"right_facing_forward", false, true, true},
                                           HopCase{"right_facing_backward", false, false, false},
                                           HopCase{"left_facing_forward", true, false, true},
                                           HopCase{"left_facing_backward", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MotorHeldButton : public Motor, public ::testing::WithParamInterface<bool> {};

// Holding the button hops again on every landing, never sooner than the cool-down allows.
TEST_P(MotorHeldButton, HopsAgainOnEveryLanding) {
  bool left = GetParam();
  PlayerMotor* m = SpawnStanding(left, left ? 40.0f : -40.0f);
  Watch w;
  Follow(m, w);
  float start = Position(m).x;
  Press(m, !left, true);  // forward for either facing
  for (int landing = 0; landing < 3; ++landing) ASSERT_TRUE(HopAndLand(m)) << "landing " << landing;
  Physics(2);
  EXPECT_GE(w.lands, 3);
  EXPECT_GE(w.jumps, w.lands) << "every landing hops again";
  long long minGap = static_cast<long long>(m->m_forwardImpulseDelay / PhysicsStep);
  for (size_t i = 1; i < w.jumpSteps.size(); ++i) EXPECT_GE(w.jumpSteps[i] - w.jumpSteps[i - 1], minGap);
  float travelled = Position(m).x - start;
  EXPECT_GT(left ? -travelled : travelled, 8) << "forward is towards the other side";
  Press(m, !left, false);
  Physics(250);
  EXPECT_TRUE(m->Grounded());
  EXPECT_LT(std::fabs(Tilt(m)), 15);
  EXPECT_TRUE(AllFinite());
}

INSTANTIATE_TEST_SUITE_P(Facings, MotorHeldButton, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "left_facing" : "right_facing"; });

// The window after a standing hop: a held button pushes the body on in the air, so the same
// hop goes higher and further than one released at once. The hops draw the same random factor.
TEST_F(Motor, HeldButtonPushesInTheAir) {
  struct Flight {
    float top, distance;
  };
  auto hop = [&](PlayerMotor* m, bool hold) {
    Vector2 start = Position(m);
    Random::InitState(99);
    Press(m, true, true);
    if (!hold) Press(m, true, false);
    Flight f{start.y, 0};
    PhysicsUntil([&] { return !m->Grounded(); }, 20);
    PhysicsUntil(
        [&] {
          f.top = std::max(f.top, Position(m).y);
          return m->Grounded();
        },
        250);
    Press(m, true, false);
    f.top -= start.y;
    f.distance = Position(m).x - start.x;
    return f;
  };
  PlayerMotor* released = SpawnStanding(false, -20);
  Flight a = hop(released, false);
  PlayerMotor* held = SpawnStanding(false, 10);
  Flight b = hop(held, true);
  EXPECT_GT(b.top, a.top + 0.3f);
  EXPECT_GT(b.distance, a.distance);
}

struct AirCase {
  const char* name;
  bool facingLeft;
  float vx;  // after a forward press in the air, following a backward hop
};

class MotorAirPress : public Motor, public ::testing::WithParamInterface<AirCase> {};

// A forward press in the air after a backward hop turns the player round at once; the
// left-facing side's turn is clamped to the hop speed cap.
TEST_P(MotorAirPress, TurnsABackwardHopRound) {
  const AirCase& c = GetParam();
  PlayerMotor* m = SpawnStanding(c.facingLeft);
  Press(m, c.facingLeft, true);  // backward
  Press(m, c.facingLeft, false);
  ASSERT_TRUE(PhysicsUntil([&] { return !m->Grounded(); }, 20));
  Physics(5);
  float vy = Velocity(m).y;
  Press(m, !c.facingLeft, true);  // forward
  EXPECT_FLOAT_EQ(Velocity(m).x, c.vx);
  EXPECT_GT(Velocity(m).y, vy);
  EXPECT_EQ(m->previousMoveState, PreviousMoveState::MovingForward);
  // Once turned, another press in the air changes nothing.
  Press(m, !c.facingLeft, false);
  m->m_forwardImpulseTimer = 0;
  Vector2 before = Velocity(m);
  Press(m, !c.facingLeft, true);
  EXPECT_EQ(Velocity(m), before);
}

INSTANTIATE_TEST_SUITE_P(Facings, MotorAirPress,
                         ::testing::Values(AirCase{"right_facing", false, 5}, AirCase{"left_facing", true, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A left-facing player without the ball hops 1.4 times as far to catch up, but a hop its
// controller shortened near its target stays short (else a defender leaps over a still holder).
TEST_F(Motor, TheCatchUpLengthensFullHopsOnly) {
  struct Case {
    bool facingLeft;
    float correction;  // the controller's, before the press
    float after;       // the motor's, after it
  };
  const Case cases[] = {{true, 1, 1.4f}, {true, 0.3f, 0.3f}, {false, 1, 1}, {false, 0.3f, 0.3f}};
  // The same hop with a correction no rule changes, for the scale.
  auto hopSpeed = [&](bool facingLeft, float correction, float x) {
    PlayerMotor* m = SpawnStanding(facingLeft, x);
    m->forceCorrectionToCatchBall = correction;
    Random::InitState(7);
    Press(m, !facingLeft, true);  // forward
    return std::pair{std::fabs(Velocity(m).x), m->forceCorrectionToCatchBall};
  };
  float x = -16;
  for (const Case& c : cases) {
    auto [reference, unchanged] = hopSpeed(c.facingLeft, 0.2f, x);
    ASSERT_FLOAT_EQ(unchanged, 0.2f);
    auto [speed, after] = hopSpeed(c.facingLeft, c.correction, x + 4);
    x += 8;
    EXPECT_FLOAT_EQ(after, c.after) << c.facingLeft << " " << c.correction;
    const float expected = std::min(reference * c.after / 0.2f, PlayerMotor::MaxHopSpeedX);
    EXPECT_NEAR(speed, expected, 0.02f * expected) << c.facingLeft << " " << c.correction;
  }
}

// A press during the cool-down, and any press of a held player, do nothing; holding the
// player drops its held directions and a release does not bring them back.
TEST_F(Motor, CoolDownAndHoldingIgnorePresses) {
  PlayerMotor* m = SpawnStanding(false);
  Press(m, true, true);
  Press(m, true, false);
  Physics(1);
  Vector2 v = Velocity(m);
  m->StandStill = false;
  m->PlayerController_OnButtonChange(true, true);
  EXPECT_EQ(Velocity(m), v) << "within the cool-down";
  EXPECT_TRUE(m->ForwardState);

  m->SetCanMove(false);
  EXPECT_FALSE(m->ForwardState);
  EXPECT_EQ(m->m_forwardButtonHeldTimer, 0);
  ASSERT_TRUE(HopAndLand(m));
  Physics(150);
  Vector2 p = Position(m);
  m->PlayerController_OnButtonChange(true, true);
  Physics(30);
  EXPECT_LT(Vector2::Distance(Position(m), p), 0.05f) << "a held player does not hop";
  m->SetCanMove(true);
  EXPECT_FALSE(m->ForwardState);
  Physics(60);
  EXPECT_LT(Vector2::Distance(Position(m), p), 0.05f);
}

// A head knocked on the ring while the player moves fast: dizzy for half a second (a spin,
// no upright force, weaker hops); a second knock meanwhile is reported but changes nothing.
TEST_F(Motor, HeadHitOnTheRingMakesThePlayerDizzy) {
  PlayerMotor* m = SpawnStanding(false);
  auto* upright = actors.back()->GetComponent<SelfCorrection>();
  Watch w;
  Follow(m, w);
  GameObject* ring = GameObject::Create("Ring");
  ring->SetTag("Net");
  ring->transform().SetPosition({Position(m).x, Position(m).y + 2.8f, 0});
  ring->AddComponent<BoxCollider2D>()->SetSize({3, 0.2f});
  Physics(1);
  EXPECT_EQ(w.stunned, 0) << "a ring above a standing player does nothing";

  Press(m, true, true);
  Press(m, true, false);
  ASSERT_TRUE(PhysicsUntil([&] { return w.stunned > 0; }, 40)) << "the head reaches the ring";
  long long hitStep = runtime->time().physicsStepsDone;
  auto secondsSinceHit = [&] { return (runtime->time().physicsStepsDone - hitStep) * PhysicsStep; };
  EXPECT_TRUE(m->_dizzy);
  EXPECT_FALSE(m->Upright);
  EXPECT_FALSE(upright->ApplyForce);
  Physics(1);
  float spin = std::fabs(m->Rigidbody()->angularVelocity());
  EXPECT_GT(spin, 200) << "degrees per second";

  m->Dizzy();
  EXPECT_EQ(w.stunned, 2);
  Physics(1);
  EXPECT_LT(std::fabs(m->Rigidbody()->angularVelocity()), spin + 50) << "no second spin";
  PhysicsUntil([&] { return secondsSinceHit() >= 0.4f; }, 100);
  EXPECT_TRUE(m->_dizzy);
  PhysicsUntil([&] { return secondsSinceHit() >= 0.56f; }, 100);
  EXPECT_FALSE(m->_dizzy) << "the second knock does not extend the half second";
  EXPECT_TRUE(upright->ApplyForce);
  EXPECT_TRUE(m->Upright);
  Destroy(ring);
  Physics(300);
  EXPECT_TRUE(m->Grounded());
  EXPECT_LT(std::fabs(Tilt(m)), 20) << "rights itself once the dizziness ends";
  EXPECT_TRUE(AllFinite());
}

// ---- mends ----

struct CapCase {
  Vector2 in, out;
};

class MotorSpeedCap : public Motor, public ::testing::WithParamInterface<CapCase> {};

// The speed cap against other players keeps the direction of the capped component, for the
// body's own contacts and the legs' alike.
TEST_P(MotorSpeedCap, KeepsTheSignOfTheCappedComponent) {
  const CapCase& c = GetParam();
  PlayerMotor* m = SpawnStanding(false);
  GameObject* other = GameObject::Create("OtherPlayer");
  other->SetTag("Body");
  Collision2D hit;
  hit.gameObject = other;
  LegController* leg = m->legControllers.front();
  for (Component* receiver : {static_cast<Component*>(m), static_cast<Component*>(leg)}) {
    m->Rigidbody()->SetVelocity(c.in);
    receiver->OnCollisionEnter2D(hit);
    Vector2 v = Velocity(m);
    EXPECT_NEAR(v.x, c.out.x, 1e-4f) << receiver->name();
    EXPECT_NEAR(v.y, c.out.y, 1e-4f) << receiver->name();
  }
  EXPECT_EQ(PlayerMotor::CapContactSpeed(c.in, 12), c.out);
}

INSTANTIATE_TEST_SUITE_P(Velocities, MotorSpeedCap,
                         ::testing::Values(CapCase{{15, 3}, {12, 0.6f}}, CapCase{{-15, 3}, {-12, 0.6f}},
                                           CapCase{{2, -16}, {0.5f, -12}}, CapCase{{-20, -24}, {-12, -9.6f}},
                                           CapCase{{2, 30}, {1.2f, 12}}, CapCase{{-5, 4}, {-5, 4}}));

// A player racing left into another player's body leaves moving left.
TEST_F(Motor, RacingIntoAnotherPlayerKeepsItsDirection) {
  PlayerMotor* runner = SpawnStanding(false, 4);
  SpawnStanding(true, 0);
  runner->Rigidbody()->SetVelocity({-16, 0});
  bool touched = false;
  float vxAfter = 0;
  for (int i = 0; i < 30 && !touched; ++i) {
    Physics(1);
    if (Velocity(runner).x > -15.5f) {
      touched = true;
      vxAfter = Velocity(runner).x;
    }
  }
  ASSERT_TRUE(touched);
  EXPECT_LT(vxAfter, 0) << "the cap must not turn the player round";
  EXPECT_TRUE(AllFinite());
}

// The contact count never goes below zero. A player standing on a ledge high above the court
// has its count cleared every step; stepping off brings the exits of those contacts, and it
// must still stand when it lands on the floor.
TEST_F(Motor, GroundCountNeverGoesBelowZero) {
  GameObject* ledge = GameObject::Create("Ledge");
  ledge->SetTag("Ground");
  ledge->transform().SetPosition({0, 0.5f, 0});
  ledge->AddComponent<BoxCollider2D>()->SetSize({3, 0.4f});
  PlayerMotor* m = Spawn(false, 0);
  m->Rigidbody()->transform().SetPosition({0, 2.5f, 0});
  Physics(150);
  ASSERT_GT(Position(m).y, 0);
  EXPECT_EQ(m->groundContacts, 0) << "cleared above the court";
  Destroy(ledge);
  ASSERT_TRUE(PhysicsUntil([&] { return Position(m).y < CourtFloorTop + 2; }, 200));
  Physics(100);
  EXPECT_GE(m->groundContacts, 1);
  EXPECT_TRUE(m->Grounded());
  m->groundContacts = 0;
  m->DecreaseGroundedCount();
  Collision2D exit;
  exit.gameObject = floor;
  m->OnCollisionExit2D(exit);
  m->legControllers.front()->OnCollisionExit2D(exit);
  EXPECT_EQ(m->groundContacts, 0);
}

// ---- set-up ----

// The stats and the facing give the hop vectors: up for both, forward towards the other
// side; Speed saturates near the top and a faster player hops further.
TEST_F(Motor, ForcesFromStatsByFacing) {
  PlayerMotor* right = Spawn(false, -5);
  PlayerMotor* left = Spawn(true, 5);
  for (PlayerMotor* m : {right, left}) {
    EXPECT_GT(m->ForwardImpulse.y, 0);
    EXPECT_GT(m->BackwardImpulse.y, 0);
  }
  EXPECT_GT(right->ForwardImpulse.x, 0);
  EXPECT_LT(right->BackwardImpulse.x, 0);
  EXPECT_LT(left->ForwardImpulse.x, 0);
  EXPECT_GT(left->BackwardImpulse.x, 0);
  EXPECT_LT(left->forwardArmMotorSpeed, 0) << "the arm motor turns round with the facing";

  PlayerMotor probe;
  probe.Speed = 10;
  probe.SetForcesFromStats();
  Vector2 slow = probe.ForwardImpulse;
  probe.Speed = 92;
  probe.Jumping = 90;
  probe.SetForcesFromStats();
  Vector2 fast = probe.ForwardImpulse;
  probe.Speed = 100;
  probe.Jumping = 100;
  probe.SetForcesFromStats();
  EXPECT_GT(fast.x, slow.x);
  EXPECT_GT(fast.y, slow.y);
  EXPECT_EQ(probe.ForwardImpulse, fast) << "saturated";
  probe.SetForcesForMiniGame(0, 2);
  EXPECT_NEAR(probe.ForwardImpulse.y, 2 * fast.y, 1e-4f);
}

// After a long absence only the left-facing player is put somewhere else on the court, at
// whole-number coordinates, and it falls back onto the floor.
TEST_F(Motor, RandomPlaceAfterAwayMovesOnlyTheLeftFacingPlayer) {
  PlayerMotor* right = SpawnStanding(false, -20);
  PlayerMotor* left = SpawnStanding(true, 3);
  Vector2 stay = Position(right);
  for (int i = 0; i < 8; ++i) {
    left->SetRandomPositionAfterAppLoseFocus();
    right->SetRandomPositionAfterAppLoseFocus();
    Vector3 p = left->transform().position();
    EXPECT_NEAR(p.x, std::round(p.x), 1e-4f);
    EXPECT_GE(p.x, -5.0001f);
    EXPECT_LE(p.x, 9.0001f);
    EXPECT_NEAR(p.y, std::round(p.y), 1e-4f);
    EXPECT_GE(p.y, -2.0001f);
    EXPECT_LE(p.y, 1.0001f);
    Physics(150);
  }
  EXPECT_LT(Vector2::Distance(Position(right), stay), 0.05f);
  EXPECT_TRUE(left->Grounded());
  EXPECT_TRUE(AllFinite());
}

}  // namespace
}  // namespace slamvik::testing
