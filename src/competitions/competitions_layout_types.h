#pragma once
// The competition behaviours a layout file may name: the game-mode menu and its buttons, the
// court select and its cards, the team-size pickers and the match scene's court-look parts.

namespace slamvik {

void RegisterCompetitionsLayoutTypes();

}  // namespace slamvik
