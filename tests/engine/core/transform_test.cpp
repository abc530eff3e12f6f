/*
 * Checks how world position, rotation and scale follow from the local values of an object and its
 * ancestors, and what reparenting keeps or changes. The tests build small trees, either by passing
 * a parent to GameObject::Create or by calling SetParent later, then change one transform and read
 * the result back. Expected values are simple enough to work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using TransformTest = testing::RuntimeTest;

// Compares axis by axis within a tolerance, because rotation and scaling leave small rounding
// errors that exact equality would reject.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TransformTest, NegativeXScaleMirrorsChildren) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({-1, 1, 1});
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({2, 3, 0});
  // The parent's scale flips the child's x offset: 10 + (-1 × 2) = 8. The y offset is unscaled and
  // stays 3.
  ExpectNear(child->transform().position(), {8, 3, 0});
  ExpectNear(child->transform().lossyScale(), {-1, 1, 1});
  // Points round-trip through the mirrored space.
  ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({1, 1, 0})), {1, 1, 0});
}

TEST_F(TransformTest, ZeroZScaleKeepsPlanarMath) {
  GameObject* go = GameObject::Create("flat");
  go->transform().SetLocalScale({2, 2, 0});
  // Each axis is scaled on its own: 1 × 2, 1 × 2 and 5 × 0. The flat z must not spoil x and y.
  ExpectNear(go->transform().TransformPoint({1, 1, 5}), {2, 2, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
  GameObject* a = GameObject::Create("a");
  a->transform().SetPosition({5, 5, 0});
  a->transform().SetRotation(Quaternion::Euler(0, 0, 90));
  a->transform().SetLocalScale({2, 2, 1});
  GameObject* b = GameObject::Create("b");
  b->transform().SetPosition({7, 5, 0});

  // With true the world pose stays and the local values are recomputed. The world offset from a is
  // (2, 0, 0); undoing the 90 degree turn gives (0, -2, 0), and undoing the scale of 2 gives (0,
  // -1, 0).
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {7, 5, 0});
  ExpectNear(b->transform().localPosition(), {0, -1, 0});
  ExpectNear(b->transform().lossyScale(), {1, 1, 1});

  GameObject* c = GameObject::Create("c");
  c->transform().SetLocalPosition({1, 0, 0});
  // With false the local values stay and the world pose moves: (1, 0, 0) scales to (2, 0, 0),
  // turns to (0, 2, 0), and adding a's position gives (5, 7, 0).
  c->transform().SetParent(&a->transform(), false);
  ExpectNear(c->transform().localPosition(), {1, 0, 0});
  ExpectNear(c->transform().position(), {5, 7, 0});

  b->transform().SetParent(nullptr, true);
  ExpectNear(b->transform().position(), {7, 5, 0});
  EXPECT_EQ(b->transform().parent(), nullptr);
  // Only c is left under a once b has been detached.
  EXPECT_EQ(a->transform().childCount(), 1);
}

TEST_F(TransformTest, EulerZReadsIn0To360AndRotationsCompose) {
  GameObject* p = GameObject::Create("p");
  p->transform().SetEulerAngles({0, 0, -45});
  // Angles read back from 0 to 360, so -45 becomes 315. The child's 90 on top makes 405, which
  // reads as 45, and the world turn of 30 makes 75.
  EXPECT_NEAR(p->transform().eulerAngles().z, 315, 1e-3f);
  GameObject* c = GameObject::Create("c", &p->transform());
  c->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(c->transform().eulerAngles().z, 45, 1e-3f);
  c->transform().Rotate({0, 0, 30}, Space::World);
  EXPECT_NEAR(c->transform().eulerAngles().z, 75, 1e-3f);
  ExpectNear(c->transform().right(), {std::cos(75 * Mathf::Deg2Rad), std::sin(75 * Mathf::Deg2Rad), 0});
}

TEST_F(TransformTest, SiblingOrderAndCyclesRefused) {
  GameObject* p = GameObject::Create("p");
  GameObject* a = GameObject::Create("a", &p->transform());
  GameObject* b = GameObject::Create("b", &p->transform());
  // Moving b to the front pushes a from index 0 to index 1.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  p->transform().SetParent(&a->transform());  // a is p's child: refused
  EXPECT_EQ(p->transform().parent(), nullptr);
}

TEST_F(TransformTest, PoseVersionMovesWithAncestors) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c", &p->transform());
  uint64_t v = c->transform().poseVersion();
  p->transform().SetPosition({1, 0, 0});
  // Only the parent moved, yet the child's version must grow too, since its world pose changed.
  // The test relies on growth, not on the size of the step.
  EXPECT_GT(c->transform().poseVersion(), v);
  EXPECT_TRUE(c->transform().hasChanged);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDisables) {
  class Flag final : public Component {
   public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* go = GameObject::Create("go");
  // Adding to an active object enables the component at once, which is the first of the two
  // enables. Moving under the inactive parent disables it, and moving back to the root enables it
  // again.
  auto* f = go->AddComponent<Flag>();
  go->transform().SetParent(&off->transform());
  EXPECT_EQ(f->disables, 1);
  go->transform().SetParent(nullptr);
  EXPECT_EQ(f->enables, 2);
}

}  // namespace
}  // namespace slamvik
