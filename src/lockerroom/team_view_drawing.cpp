/*
 * Fills three hooks of the profile with lambdas that look up the component on the object they are
 * given and do nothing when it is absent. For a team the data goes in first, then the characters
 * are drawn, and last the holders jump to their places without a slide.
 */
#include "src/lockerroom/team_view_drawing.h"

#include "src/lockerroom/team_view.h"
#include "src/lockerroom/ui_item_controller.h"
#include "src/profile/team_view_drawing.h"

namespace slamvik {

void ConnectTeamViewDrawing() {
  DrawTeamView = [](GameObject& view, std::shared_ptr<UserTeam> team, int playersToShow) {
    auto* teamView = view.GetComponent<TeamView>();
    if (!teamView) return;
    teamView->playersToShow = playersToShow;
    teamView->team = std::move(team);
    teamView->DrawTeam();
    teamView->ToggleVisiblePlayers(TeamView::SlotCount, false);
  };
  SetTeamViewFaces = [](GameObject& view, Player::Expression expression) {
    if (auto* teamView = view.GetComponent<TeamView>()) teamView->DrawTeamFaceExpressions(expression);
  };
  DrawItemInDrawer = [](GameObject& drawer, std::shared_ptr<Item> item) {
    auto* draw = drawer.GetComponent<UIItemController>();
    if (!draw) return;
    draw->item = std::move(item);
    draw->Draw();
  };
}

}  // namespace slamvik
