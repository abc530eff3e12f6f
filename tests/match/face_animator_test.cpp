// Faces in a match: a basket cheers the scoring side and crosses the other, and every face
// goes back to Normal on its own a few seconds later.
#include "src/match/face_animator.h"

#include <gtest/gtest.h>

#include <string>

#include "src/match/head_look_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "tests/match/basket_fixture.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

class Faces : public BasketTest {
 protected:
  void SetUp() override {
    BasketTest::SetUp();
    CreateCourtFloor();
  }
  static PlayerCharacterSpriteController* LookOf(GameObject* actor) {
    return actor->GetComponent<PlayerCharacterSpriteController>();
  }
};

TEST_F(Faces, AThrownBasketCheersTheScorersAndCrossesTheOtherSide) {
  ASSERT_EQ(gc->_playerGOList.size(), 2u);
  GameObject* scorer = gc->_playerGOList[0];  // the left side attacks the right basket
  GameObject* other = gc->_playerGOList[1];
  for (GameObject* actor : {scorer, other}) {
    ASSERT_TRUE(LookOf(actor) && actor->GetComponent<FaceAnimator>());
    EXPECT_NE(ShownExpression(actor), "") << "a match player is drawn with a face";
  }
  auto* face = scorer->GetComponent<FaceAnimator>();
  face->SetFaceTo(Player::Expression::Normal, 100);
  Step(40, Frame);  // any earlier bounce settles
  Transform& scorerHead = *scorer->transform().Find("Pivot/NeckJoint/Head");
  Vector3 headBefore = scorerHead.localScale();

  NetController* net = SpawnBasket(NetType::Simple, true);
  Vector3 c = HoopCentre(net);
  Ball({c.x, c.y + 1.2f});
  ASSERT_TRUE(StepUntil([&] { return scores == 1; }, 2));

  std::string cheer = ShownExpression(scorer), cross = ShownExpression(other);
  EXPECT_TRUE(cheer == "Happy" || cheer == "Smug") << cheer;
  EXPECT_TRUE(cross == "Angry" || cross == "Dead") << cross;
  EXPECT_EQ(LookOf(other)->expression, Player::Expression::Angry) << "a dead face is stored as Angry";
  EXPECT_GT(scorerHead.localScale().y, headBefore.y * 1.1f) << "the head bounces on a new face";
}

TEST_F(Faces, AFaceGoesBackToNormalAtItsOwnPaceAndOnlyOnce) {
  GameObject* actor = gc->_playerGOList.at(0);
  auto* face = actor->GetComponent<FaceAnimator>();
  ASSERT_TRUE(face);
  face->_resetRand = 1;
  face->SetFaceTo(Player::Expression::Shocked, 2);
  EXPECT_EQ(ShownExpression(actor), "Shocked");
  // 2 s drawn within 0.75..1.25 of itself.
  Step(static_cast<int>(1.4f / Frame), Frame);
  EXPECT_EQ(ShownExpression(actor), "Shocked");
  ASSERT_TRUE(StepUntil([&] { return ShownExpression(actor) == "Normal"; }, 1.3f));
  EXPECT_FALSE(face->_resetActive) << "a Normal face from the countdown does not count down again";

  face->SetFaceNormal();  // as a jump does: it counts down again, and ends Normal once more
  EXPECT_TRUE(face->_resetActive);
  ASSERT_TRUE(StepUntil([&] { return !face->_resetActive; }, 1.5f));
  EXPECT_EQ(ShownExpression(actor), "Normal");
}

}  // namespace
}  // namespace slamvik::testing
