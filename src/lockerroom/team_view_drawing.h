#pragma once
// Sets the profile's team view and item drawer hooks (src/profile/team_view_drawing.h) to this
// library's TeamView and item drawers, for the match's end panel.

namespace slamvik {

void ConnectTeamViewDrawing();

}  // namespace slamvik
