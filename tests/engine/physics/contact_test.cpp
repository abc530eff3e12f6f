// Contacts and triggers: enter, stay and exit, raised after the step on both objects.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using ContactTest = PhysicsTest;

// The ball's centre starts 2.5 up with a radius of 0.25, so it falls 2.25 m in about 0.68 s, or 34
// steps of 0.02 s. That leaves more than 80 of the 120 steps for resting, in which stays must pile
// up without a second enter.
TEST_F(ContactTest, ALandingBallEntersOnceThenStaysOnBothObjectsAndExitsOnceWhenLifted) {
  GameObject* ground = Ground(0);
  GameObject* ball = Ball("Ball", {0, 2.5f});
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(120);
  EXPECT_EQ(ballLog->Count("enter Ground"), 1);
  EXPECT_EQ(groundLog->Count("enter Ball"), 1);
  EXPECT_GT(ballLog->Count("stay Ground"), 10);
  EXPECT_EQ(ballLog->lines.front(), "enter Ground");

  // A collision is told from the listener's side: collider, tag and rigidbody belong to the object
  // that was hit, while otherCollider is the listener's own. The rigidbody is null here because
  // the ground carries no Rigidbody2D. The normal points at the listener, which is why the
  // ground's log further down sees the same contact with y near -1.
  const Collision2D& hit = ballLog->enters.front();
  EXPECT_EQ(hit.tag(), "Ground");
  EXPECT_EQ(hit.collider, ground->GetComponent<Collider2D>());
  EXPECT_EQ(hit.otherCollider, ball->GetComponent<Collider2D>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_GE(hit.contactCount(), 1);
  EXPECT_GT(hit.GetContact(0).normal.y, 0.99f);  // towards the ball
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
  // Seen before the bounce was resolved: about the speed of a 2.25 m fall.
  EXPECT_NEAR(hit.relativeVelocity.magnitude(), std::sqrt(2 * 9.81f * 2.25f), 0.5f);
  EXPECT_GT(hit.relativeVelocity.y, 0);  // the ground comes up at the ball
  EXPECT_LT(groundLog->enters.front().GetContact(0).normal.y, -0.99f);

  // Moving the transform is enough to break the contact. The next step must raise the exit on both
  // sides, and nothing may be logged for the ball after it, so a late stay would fail the check on
  // the last line.
  ball->transform().SetPosition({0, 5, 0});
  Steps(1);
  EXPECT_EQ(ballLog->Count("exit Ground"), 1);
  EXPECT_EQ(groundLog->Count("exit Ball"), 1);
  EXPECT_EQ(ballLog->lines.back(), "exit Ground");
}

TEST_F(ContactTest, ATriggerPairReportsEnterThenExitOnceToBothSides) {
  GameObject* area = Trigger("Area", {0, 0}, {4, 1});
  GameObject* ball = Ball("Ball", {0, 2});
  auto* areaLog = area->AddComponent<ContactLog>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(100);  // falls through and away
  EXPECT_EQ(areaLog->Count("trigger enter Ball"), 1);
  EXPECT_EQ(areaLog->Count("trigger exit Ball"), 1);
  EXPECT_EQ(ballLog->Count("trigger enter Area"), 1);
  EXPECT_EQ(ballLog->Count("trigger exit Area"), 1);
  EXPECT_GT(areaLog->Count("trigger stay Ball"), 0);
  EXPECT_EQ(areaLog->Count("enter Ball"), 0);        // a trigger is no collision
  EXPECT_LT(ball->transform().position().y, -2.0f);  // and does not hold the ball up
}

TEST_F(ContactTest, AContactThatBeginsAndEndsWithinOneStepStillReportsBoth) {
  GameObject* area = Trigger("Thin", {0, 0}, {4, 0.05f});
  GameObject* ball = Ball("Ball", {0, 0.5f}, 0.05f);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({0, -4});  // crosses 0.2 per step
  auto* log = area->AddComponent<ContactLog>();
  Steps(30);
  EXPECT_EQ(log->Count("trigger enter Ball"), 1);
  EXPECT_EQ(log->Count("trigger exit Ball"), 1);
}

// Lets a test run its own code inside a contact hook. An empty function is skipped, so a test sets
// just the hook it needs. The functions run during the step, so whatever they capture by reference
// must outlive the call to Steps.
class Action final : public Component {
 public:
  std::function<void(const Collision2D&)> onEnter;
  std::function<void(Collider2D&)> onTrigger;
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (onEnter) onEnter(c);
  }
  void OnTriggerEnter2D(Collider2D& o) override {
    if (onTrigger) onTrigger(o);
  }
};

// One row of the destroy table: act runs inside the ball's enter hook, the two flags say which
// objects must be gone afterwards, and contactsLeft is what the world may still count. The name
// becomes the suffix of the generated test, so it must be unique and made of letters, digits or
// underscores.
struct DestroyCase {
  const char* name;
  std::function<void(GameObject* self, const Collision2D& c)> act;
  bool ballGoes, groundGoes;
  int contactsLeft;
};

class ContactDestroyTest : public PhysicsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(ContactDestroyTest, ContactHooksMayDestroyEitherSide) {
  GameObject* ground = Ground(0);
  GameObject* ball = Ball("Ball", {0, 1});
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* act = ball->AddComponent<Action>();  // runs before the ball's own log
  auto* ballLog = ball->AddComponent<ContactLog>();
  // Either log may be destroyed with its object during the steps, and a plain pointer to it would
  // then dangle. The Ref turns false instead, so the checks below first ask whether the log still
  // exists.
  Ref<ContactLog> ballLogRef = ballLog;
  Ref<ContactLog> groundLogRef = groundLog;
  act->onEnter = [&, self = ball](const Collision2D& c) { GetParam().act(self, c); };
  Ref<GameObject> b = ball, g = ground;
  Steps(60);
  EXPECT_EQ(!b, GetParam().ballGoes);
  EXPECT_EQ(!g, GetParam().groundGoes);
  if (groundLogRef) {
    // At most one, not exactly one: if the ball's hook destroys a side before the ground has been
    // told, the ground may hear no enter at all. What is fixed is that no stay follows once the
    // ball is gone.
    EXPECT_LE(groundLogRef->Count("enter Ball"), 1);
    if (GetParam().ballGoes) {
      EXPECT_EQ(groundLogRef->Count("stay Ball"), 0);
    }
  }
  // The ball's log outlives the ground in the rows that destroy just the other object. It comes
  // after the Action on the same ball, so it may or may not hear the enter, but a stay would mean
  // that the contact outlived the ground.
  if (ballLogRef && GetParam().groundGoes) {
    EXPECT_EQ(ballLogRef->Count("stay Ground"), 0);
  }
  EXPECT_EQ(world->contactCount(), GetParam().contactsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactDestroyTest,
    ::testing::Values(
        DestroyCase{"Self", [](GameObject* self, const Collision2D&) { Destroy(self); }, true, false, 0},
        DestroyCase{"Other", [](GameObject*, const Collision2D& c) { Destroy(c.gameObject); }, false, true, 0},
        DestroyCase{"OtherAtOnce", [](GameObject*, const Collision2D& c) { DestroyImmediate(c.gameObject); }, false,
                    true, 0},
        DestroyCase{"SelfAtOnce", [](GameObject* self, const Collision2D&) { DestroyImmediate(self); }, true, false, 0},
        DestroyCase{"Both",
                    [](GameObject* self, const Collision2D& c) {
                      // The ground is destroyed while the ball's hook is still running, then the
                      // ball is marked as well. The self pointer was captured by value in the
                      // test, so it does not depend on the collision still being usable after the
                      // first call.
                      DestroyImmediate(c.gameObject);
                      Destroy(self);
                    },
                    true, true, 0},
        DestroyCase{"OtherCollider", [](GameObject*, const Collision2D& c) { DestroyImmediate(c.collider); }, false,
                    false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The ball's lower edge starts at 4.75 and the trigger's top is at 4, so the hook fires after
// about 0.39 s, near step 20 of 40. The new body leaves y 4 at 2 m/s upwards and is back there
// after 2 * 2 / 9.81, about 0.41 s, so being below 4 at step 40 shows that it was simulated from
// the step after its creation.
TEST_F(ContactTest, BodiesMadeInAHookFallFromTheNextStep) {
  Ground(0);
  GameObject* area = Trigger("Spawner", {0, 3}, {2, 2});
  GameObject* ball = Ball("Ball", {0, 5});
  Ref<GameObject> spawned;
  area->AddComponent<Action>()->onTrigger = [&](Collider2D&) {
    // Keeps a further enter from making a second body. The spawned ball is placed at x 3, outside
    // the trigger's span of -1 to 1, so it does not set off the hook itself.
    if (spawned) return;
    spawned = Ball("Spawned", {3, 4});
    spawned->GetComponent<Rigidbody2D>()->SetVelocity({0, 2});
  };
  (void)ball;
  Steps(40);
  ASSERT_TRUE(spawned);
  EXPECT_LT(spawned->transform().position().y, 4.0f);
  Steps(100);
  EXPECT_NEAR(spawned->transform().position().y, 0.25f, 0.05f);  // on the ground
}

// The box's top is at 0.25, so the ball comes to rest with its centre near 0.5. Ignoring the
// layers must work in either argument order and clear the bit in the mask, and a contact that
// already exists must end with an exit instead of lingering.
TEST_F(ContactTest, IgnoringALayerPairEndsTheirContactsAtTheNextStep) {
  PhysicsSettings2D game;
  game.layerNames = {{10, "Ball"}, {11, "PlayerBody"}, {12, "PlayerHead"}, {28, "Birds"}};
  world->Apply(game);
  EXPECT_EQ(Layers::NameToLayer("PlayerHead"), 12);

  GameObject* body = Box("Body", {0, 0}, {2, 0.5f});
  body->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  body->SetLayer(Layers::NameToLayer("PlayerBody"));
  GameObject* ball = Ball("Ball", {0, 0.6f});
  ball->SetLayer(Layers::NameToLayer("Ball"));
  auto* log = ball->AddComponent<ContactLog>();
  Steps(50);
  ASSERT_EQ(log->Count("enter Body"), 1);
  float restY = ball->transform().position().y;

  world->IgnoreLayerCollision(10, 11);
  EXPECT_TRUE(world->GetIgnoreLayerCollision(11, 10));
  EXPECT_EQ(world->GetLayerCollisionMask(10) & (1u << 11), 0u);
  log->lines.clear();
  Steps(1);
  EXPECT_EQ(log->lines, std::vector<std::string>{"exit Body"});
  Steps(10);
  EXPECT_LT(ball->transform().position().y, restY - 0.1f);  // falls through

  // By now the ball has sunk into the box, so it is lifted back and stopped before the pair is
  // allowed again; otherwise it would start from an overlap. The log was cleared before the exit,
  // so the single enter counted below belongs to this second landing.
  world->IgnoreLayerCollision(10, 11, false);
  ball->transform().SetPosition({0, 0.6f, 0});
  ball->GetComponent<Rigidbody2D>()->SetVelocity({});
  Steps(30);
  EXPECT_EQ(log->Count("enter Body"), 1);
  EXPECT_NEAR(ball->transform().position().y, restY, 0.05f);
}

// One way to end a resting contact, and whether the ground should hear of it. Switching something
// off or changing the layer gives an exit; destroying the ball gives none, though the contact must
// vanish from the world all the same.
struct EndCase {
  const char* name;
  std::function<void(GameObject* ball)> end;
  bool exitHeard;  // by the ground
};

class ContactEndTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndTest, ContactsEndWithAnExitUnlessTheColliderIsDestroyed) {
  // Prepares the LayerIgnored row, which moves the ball to layer 9. The other rows leave the
  // ball's layer alone.
  world->IgnoreLayerCollision(0, 9);
  GameObject* ground = Ground(0);
  GameObject* ball = Ball("Ball", {0, 0.3f});
  auto* log = ground->AddComponent<ContactLog>();
  Steps(20);
  ASSERT_EQ(log->Count("enter Ball"), 1);
  GetParam().end(ball);
  // Cleared after the change and before the next step, so the exit is counted just if a step
  // raises it, not if it came from inside the call that ended the contact.
  log->lines.clear();
  Steps(3);
  EXPECT_EQ(log->Count("exit Ball"), GetParam().exitHeard ? 1 : 0);
  EXPECT_EQ(log->Count("stay Ball"), 0);
  EXPECT_EQ(world->contactCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactEndTest,
    ::testing::Values(
        EndCase{"ColliderOff", [](GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); }, true},
        EndCase{"ObjectOff", [](GameObject* b) { b->SetActive(false); }, true},
        EndCase{"BodyOffSimulation", [](GameObject* b) { b->GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
        EndCase{"LayerIgnored", [](GameObject* b) { b->SetLayer(9); }, true},
        EndCase{"Destroyed", [](GameObject* b) { Destroy(b); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, AnObjectDestroyedInAHookLeavesTheWorldAtOnce) {
  Ground(0);
  GameObject* ball = Ball("Ball", {0, 1});
  // A value that is not null and is never dereferenced. The final check for null can then pass
  // only if the hook ran and the query found nothing.
  Collider2D* seen = reinterpret_cast<Collider2D*>(1);
  ball->AddComponent<Action>()->onEnter = [&](const Collision2D& c) {
    // The collider and its body are still read on the next line, after Destroy, so they must stay
    // readable until the hook returns. The query at the ball's centre must nevertheless miss it
    // already.
    Destroy(&c.otherCollider->gameObject());
    seen = world->OverlapPoint(c.otherCollider->attachedRigidbody()->position());
  };
  Steps(60);
  EXPECT_EQ(seen, nullptr);
}

TEST_F(ContactTest, IgnoringOnePairOfCollidersLeavesTheOthersTouching) {
  GameObject* head = Box("Head", {-1, 0}, {1, 0.5f});
  GameObject* other = Box("OtherHead", {1, 0}, {1, 0.5f});
  for (GameObject* g : {head, other}) g->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  GameObject* ballA = Ball("A", {-1, 0.6f});
  GameObject* ballB = Ball("B", {1, 0.6f});
  auto* ballCollider = ballA->GetComponent<Collider2D>();
  // The pair is given as ball and head here but asked for as head and ball below, so the order
  // must not matter. Ball A then drops through its box, while B, over an equal box a clear gap
  // away, rests near 0.5.
  world->IgnoreCollision(ballCollider, head->GetComponent<Collider2D>());
  EXPECT_TRUE(world->GetIgnoreCollision(head->GetComponent<Collider2D>(), ballCollider));
  Steps(30);
  EXPECT_LT(ballA->transform().position().y, 0.0f);  // passed through
  EXPECT_GT(ballB->transform().position().y, 0.4f);  // held up
}

TEST_F(ContactTest, PartsOfOneRagdollDoNotTouchUnlessAskedTo) {
  // Both rounds share one world, so the second pair is built 10 units to the right, clear of the
  // first. Without gravity the arm, spanning x 0 to 1, keeps overlapping the torso's -0.5 to 0.5.
  // The flag is set on the torso alone, yet it decides for the arm parented to it.
  for (bool self : {false, true}) {
    GameObject* torso = Box(self ? "TorsoB" : "TorsoA", {self ? 10.0f : 0.0f, 3}, {1, 1});
    torso->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    torso->GetComponent<Rigidbody2D>()->SetSelfCollision(self);
    GameObject* arm = Box("Arm", {self ? 10.5f : 0.5f, 3}, {1, 0.3f}, &torso->transform());  // overlaps
    arm->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* log = arm->AddComponent<ContactLog>();
    Steps(5);
    EXPECT_EQ(log->Count("enter " + torso->name()), self ? 1 : 0) << (self ? "self collision on" : "off");
  }
}

TEST_F(ContactTest, AChildColliderRidesItsParentsBodyAndReportsToBoth) {
  Ground(0);
  GameObject* body = Box("Body", {0, 3}, {1, 1});
  // The foot gets a collider but no Rigidbody2D, so it attaches to its parent's body. Its lower
  // edge is 1 + 0.5 = 1.5 below the body's centre, hence the resting heights of 1.5 and 0.5. The
  // body's own box never reaches the ground, so the enter in its log can only come from the foot.
  GameObject* foot = GameObject::Create("Foot", &body->transform());
  foot->transform().SetLocalPosition({0, -1, 0});
  foot->AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
  auto* footLog = foot->AddComponent<ContactLog>();
  auto* bodyLog = body->AddComponent<ContactLog>();
  Steps(100);
  EXPECT_EQ(foot->GetComponent<Collider2D>()->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
  EXPECT_EQ(footLog->Count("enter Ground"), 1);
  EXPECT_EQ(bodyLog->Count("enter Ground"), 1);              // heard through its body
  EXPECT_NEAR(body->transform().position().y, 1.5f, 0.05f);  // stands on its foot
  EXPECT_NEAR(foot->transform().position().y, 0.5f, 0.05f);
}

// The held ball: its body goes, it is parented to a hand, and its collider rides the arm's
// body; later it gets a body of its own again.
TEST_F(ContactTest, AColliderReparentedOntoAnotherBodyRidesItAndKeepsItsContacts) {
  Ground(0);
  Trigger("Zone", {0, 1}, {6, 3});
  GameObject* arm = Box("Arm", {0, 0.25f}, {1, 0.5f});
  GameObject* hand = GameObject::Create("Hand", &arm->transform());
  // The hand ends up at y 0.2, which puts the lower edge of a ball of radius 0.25 at -0.05. The
  // overlap keeps the ground contact alive while the ball changes bodies. The ball's left edge, at
  // x 0.55, stays clear of the arm, which ends at 0.5.
  hand->transform().SetLocalPosition({0.8f, -0.05f, 0});  // the held ball presses on the ground
  GameObject* ball = Ball("Ball", {0.8f, 0.25f});
  auto* log = ball->AddComponent<ContactLog>();
  Steps(30);
  ASSERT_EQ(log->Count("enter Ground"), 1);
  ASSERT_EQ(log->Count("trigger enter Zone"), 1);

  Destroy(ball->GetComponent<Rigidbody2D>());
  ball->transform().SetParent(&hand->transform());
  ball->transform().SetLocalPosition({0, 0, 0});
  log->lines.clear();
  Steps(20);
  auto* collider = ball->GetComponent<Collider2D>();
  EXPECT_EQ(collider->attachedRigidbody(), arm->GetComponent<Rigidbody2D>());
  // Changing the body under a collider must not rebuild its contacts: no exit and enter pair
  // appears, and each of the 20 steps counts as a stay for both the ground and the zone.
  for (const char* churn : {"exit Ground", "enter Ground", "trigger exit Zone", "trigger enter Zone"})
    EXPECT_EQ(log->Count(churn), 0) << churn;
  EXPECT_EQ(log->Count("stay Ground"), 20);
  EXPECT_EQ(log->Count("trigger stay Zone"), 20);

  arm->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
  Steps(10);
  EXPECT_GT(ball->transform().position().x, 1.2f);  // carried by the arm
  // Compares the distance and not the offset, so a slight tilt of the arm does not matter. It is
  // the length of the hand's local position, about 0.802.
  EXPECT_NEAR((Vector2(ball->transform().position()) - Vector2(arm->transform().position())).magnitude(),
              Vector2(0.8f, -0.05f).magnitude(), 0.01f);

  // Thrown: free again, with a body of its own.
  ball->transform().SetParent(nullptr);
  // Off the ground but still inside the zone, which spans x -3 to 3 and y -0.5 to 2.5. So the next
  // step must report an exit from the ground and a plain stay in the zone, even though the
  // collider has just moved to a new body.
  ball->transform().SetPosition({-2, 2, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  rb->SetVelocity({0, 1});
  log->lines.clear();
  Steps(1);
  EXPECT_EQ(collider->attachedRigidbody(), rb);
  const std::vector<std::string> thrown{"exit Ground", "trigger stay Zone"};
  EXPECT_EQ(log->lines, thrown);
  Steps(120);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f);
  EXPECT_EQ(log->Count("enter Ground"), 1);
}

}  // namespace
}  // namespace slamvik::testing
