#include "src/lockerroom/team_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/profile/user_team.h"
#include "tests/match/look_fixture.h"

namespace slamvik::testing {
namespace {

using Look = PlayerCharacterSpriteController;
constexpr const char* FacePath = "Pivot/NeckJoint/Head/Face";

class TeamViewTest : public LookTest {
 protected:
  static std::string SpriteName(Look& look, const std::string& path) {
    Transform* t = look.transform().Find(path);
    SpriteRenderer* r = t ? t->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : std::string();
  }
};

// The locker room's team view draws each slot's player in the team's kit.
TEST_F(TeamViewTest, DrawsEachSlotsPlayerInTheTeamsKit) {
  auto team = UserTeam::CreateRandomUserTeam();
  ASSERT_TRUE(team && team->teamJersey);
  auto* view = GameObject::Create("TeamView")->AddComponent<TeamView>();
  view->team = team;
  std::vector<Look*> looks;
  for (int k = 0; k < TeamView::SlotCount; ++k) {
    looks.push_back(Display(nullptr, 1.2f * k));
    ASSERT_TRUE(looks.back());
    view->characterDrawers[static_cast<size_t>(k)] = &looks.back()->gameObject();
  }
  Step(1);
  view->DrawTeam();
  for (int k = 0; k < TeamView::SlotCount; ++k) {
    Look& look = *looks[static_cast<size_t>(k)];
    const UserTeamPlayer& slot = team->GetTeamPlayer(k);
    EXPECT_EQ(look.player, slot.player) << k;
    EXPECT_EQ(look.jersey, team->teamJersey) << k;
    EXPECT_EQ(look.boots, slot.boots) << k;
    EXPECT_EQ(SpriteName(look, FacePath), slot.player->ShortCode + "_Normal") << k;
  }
}

}  // namespace
}  // namespace slamvik::testing
