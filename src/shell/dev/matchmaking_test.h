#pragma once
// The matchmaking preview scene: a random team on the left, the team matched against it on the
// right, each drawn with its rating for the team size in force.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/lockerroom/team_view.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchmakingTest final : public Component {
 public:
  Ref<TeamView> leftTeam, rightTeam;
  Ref<ui::Text> leftTeamRating, rightTeamRating;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"leftTeamRating", &MatchmakingTest::leftTeamRating},
                      ui::LayoutRef{"rightTeamRating", &MatchmakingTest::rightTeamRating}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"SetRandomTeams", &MatchmakingTest::SetRandomTeams}}; }

  void SetRandomTeams();
};

}  // namespace slamvik
