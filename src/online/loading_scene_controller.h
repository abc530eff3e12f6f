#pragma once
// The pre-match scene "LoadGame", in its least form until the opponent search is built: it
// uncovers the screen (or names the mini-game on the overlay), waits a real second for the
// "search", picks an opponent team matched to the user's and the match ball, covers the
// screen again and loads the match scenes (MatchSceneHost). Its abort gives back the league
// court's entry fee and returns to the menu.

#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "src/shell/match_scene_host.h"
#include "src/slamvik.h"

namespace slamvik {

class LoadingSceneController final : public MatchSceneHost {
 public:
  // Seconds of real time the stand-in search takes.
  static constexpr float SearchSeconds = 1.0f;

  Ref<Component> ballChooser;  // a MatchBallChooser
  Ref<ui::Text> statusText;

  void Start() override;
  // The cancel button.
  void Abort();

 private:
  Routine Search();
  void PickOpponent();
  void PickBall();
  void ReportMatchStart();
  bool refunded_ = false;
};

// Registers "LoadGame": the overlay, the host's screen, the ball chooser and the
// controller (which makes its opponent matcher when it searches).
void RegisterLoadGameScene();

}  // namespace slamvik
