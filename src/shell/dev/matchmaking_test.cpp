/*
 * Builds two teams and draws each one with its rating. The right team is picked against the left
 * one, so the left must exist first. Both ratings use the same team size, which makes them
 * comparable.
 */
#include "src/shell/dev/matchmaking_test.h"

#include <string>

#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_team.h"

namespace slamvik {

namespace {
int PlayersPerTeamInForce() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Without a data holder or its settings, ratings count one player a side.
  return holder && holder->gameSettings() ? holder->gameSettings()->PlayersPerTeam() : 1;
}
}  // namespace

void MatchmakingTest::SetRandomTeams() {
  std::shared_ptr<UserTeam> left = UserTeam::CreateRandomUserTeam();
  std::shared_ptr<UserTeam> right = UserTeam::CreateUserTeam();
  right->SelectMatchedTeam(*left);
  const int players = PlayersPerTeamInForce();
  auto show = [players](const Ref<TeamView>& view, const Ref<ui::Text>& label, const std::shared_ptr<UserTeam>& team) {
    if (view) {
      view->team = team;
      view->DrawTeam();
    }
    if (label) label->SetText(std::to_string(team->GetTeamRating(players, false)));
  };
  show(leftTeam, leftTeamRating, left);
  show(rightTeam, rightTeamRating, right);
}

}  // namespace slamvik
