// The body type's placements put straight onto a rig by path.
#include "src/profile/body_type_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class BodyTypeSettingsTest : public RuntimeTest {
 protected:
  // The object at `path` under `root`, made with its missing parents.
  static Transform& Make(GameObject& root, const std::string& path) {
    Transform* at = &root.transform();
    size_t start = 0;
    // Each pass takes one name up to the next slash. For "A/B" the first pass finds or makes A and
    // moves start to 2; the second finds no slash, takes B and returns it.
    while (true) {
      size_t end = path.find('/', start);
      std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      Transform* next = at->Find(part);
      // An existing child is reused, so paths with a common parent share it. A second object of
      // the same name would leave it unclear which one Find returns.
      at = next ? next : &GameObject::Create(part, at)->transform();
      if (end == std::string::npos) return *at;
      start = end + 1;
    }
  }
};

TEST_F(BodyTypeSettingsTest, EveryArmRingTakesTheArmPlacementAndAMissingHoodIsSkipped) {
  BodyTypeSettings b;
  b.JerseyArmXOffset = 0.1f, b.JerseyArmYOffset = 0.2f, b.JerseyArmXScale = 1.5f, b.JerseyArmYScale = 2;
  b.HeadXOffset = 0.3f, b.HeadXScale = 1.1f, b.HeadYScale = 1.2f;
  // The hood's scales are not 0, so its group is in force and it is skipped because the object is
  // missing, not because of a zero scale.
  b.JerseyHoodXScale = b.JerseyHoodYScale = 3;
  b.PelvisYOffset = -0.4f, b.PelvisXScale = 0.9f, b.PelvisYScale = 1;
  GameObject* character = GameObject::Create("Character");
  for (const auto& path : b.armRingPaths) Make(*character, path);
  Transform& head = Make(*character, b.headPath);
  Transform& pelvis = Make(*character, b.pelvisPath);
  Transform& arm = Make(*character, b.armPaths[0]);
  // An unusual position makes any placement of the arm itself visible, since the offsets above are
  // all different from 5.
  arm.SetLocalPosition({5, 5, 0});

  b.ApplyBodyType(&character->transform());

  for (const auto& path : b.armRingPaths) {
    Transform* ring = character->transform().Find(path);
    ASSERT_TRUE(ring) << path;
    // Offsets and scales cover x and y; z ends up at 0 for the position and 1 for the scale.
    EXPECT_EQ(ring->localPosition(), Vector3(0.1f, 0.2f, 0)) << path;
    EXPECT_EQ(ring->localScale(), Vector3(1.5f, 2, 1)) << path;
  }
  EXPECT_EQ(head.localPosition(), Vector3(0.3f, 0, 0));
  EXPECT_EQ(head.localScale(), Vector3(1.1f, 1.2f, 1));
  EXPECT_EQ(pelvis.localPosition(), Vector3(0, -0.4f, 0));
  EXPECT_EQ(arm.localPosition(), Vector3(5, 5, 0)) << "arms are not placed";
  EXPECT_FALSE(character->transform().Find(b.hoodPath)) << "nothing is made for a missing part";
  b.ApplyBodyType(nullptr);  // no character: nothing happens
}

TEST_F(BodyTypeSettingsTest, AZeroScaleLeavesThePartAsTheRigHasIt) {
  BodyTypeSettings b;  // every group 0
  // An offset is set while the torso's scales stay 0, so the zero scale must hold back the whole
  // group, offset included.
  b.JerseyXOffset = 0.5f;
  GameObject* character = GameObject::Create("Character");
  Transform& torso = Make(*character, b.torsoPath);
  // Starting away from the origin tells an untouched part from one that was moved to the offset or
  // reset to 0.
  torso.SetLocalPosition({1, 2, 0});
  b.ApplyBodyType(&character->transform());
  EXPECT_EQ(torso.localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(torso.localScale(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace slamvik::testing
