#pragma once
// The rematch scene "RematchScene" after a match, in its least form until the rematch screen
// is built. An end panel left open to its end (10 s or more) means the opponent declines: back
// to the menu. Otherwise the rematch counts as confirmed at once; it covers the screen, picks
// the ball for a rematch and loads the match scenes again (MatchSceneHost). Either way the
// match's result carrier has been read and is destroyed.

#include "engine/core/routine.h"
#include "src/shell/match_scene_host.h"
#include "src/slamvik.h"

namespace slamvik {

class RematchController final : public MatchSceneHost {
 public:
  static constexpr float RematchTimeoutSeconds = 10;

  Ref<Component> ballChooser;  // a MatchBallChooser

  void Start() override;
  void ConfirmRematch();
  // Back to the menu.
  void Abort() { AbortToMenu(); }

 private:
  Routine Rematch();
  bool confirmed_ = false;
};

// Registers "RematchScene": the overlay, the host's screen, the ball chooser and the
// controller.
void RegisterRematchScene();

}  // namespace slamvik
