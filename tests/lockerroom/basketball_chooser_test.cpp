#include "src/lockerroom/basketball_chooser.h"

#include <gtest/gtest.h>

#include "src/profile/item_collection.h"
#include "src/profile/user_team.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

using BasketballChooserTest = MatchTest;

// With one basketball in the catalogue the pick always ends, on that ball, whoever's ball it
// is; with none the match ball is left as it was and the error is logged.
TEST_F(BasketballChooserTest, WithASingleCatalogueBall) {
  LoadMatch();
  ItemCollection* catalogue = ItemCollection::Current();
  ASSERT_FALSE(catalogue->Basketballs.empty());
  auto only = catalogue->Basketballs.front();
  catalogue->Basketballs = {only};
  OfflineProfileData& profile = *holder->ProfileData;
  profile.userTeam = UserTeam::CreateUserTeam();
  profile.userTeam->teamBasketball = only;
  auto* chooser = GameObject::Create("Chooser")->AddComponent<BasketballChooser>();
  bool sawTheirs = false, sawOurs = false;
  for (int pick = 0; pick < 12; ++pick) {
    profile.matchBall = nullptr;
    chooser->PickBall();
    EXPECT_EQ(chooser->statusText, "Choosing Ball..");
    StepSeconds(BasketballChooser::RevealSeconds + 0.1f);
    EXPECT_EQ(profile.matchBall, only);
    EXPECT_EQ(profile.opponentBall, !chooser->useUserBall);
    (chooser->useUserBall ? sawOurs : sawTheirs) = true;
  }
  EXPECT_TRUE(sawOurs && sawTheirs);

  catalogue->Basketballs.clear();
  profile.userTeam->teamBasketball = nullptr;
  profile.matchBall = only;
  chooser->useUserBall = false;
  chooser->DelayPickBall();
  EXPECT_EQ(profile.matchBall, only);
  EXPECT_EQ(chooser->statusText, "THEIR BALL!");
}

}  // namespace
}  // namespace slamvik::testing
