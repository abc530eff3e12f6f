#pragma once
// The series scene "PlayoffSeries" between the games of a tournament round, in its least form
// until the series screen is built: once its panel is drawn it uncovers the screen and loads
// the next game's scenes (MatchSceneHost).

#include "src/shell/match_scene_host.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayoffSeriesController final : public MatchSceneHost {
 public:
  void Start() override;
  // Back to the menu.
  void Abort() { AbortToMenu(); }
};

// Registers "PlayoffSeries": the overlay, the host's screen and the controller.
void RegisterPlayoffSeriesScene();

}  // namespace slamvik
