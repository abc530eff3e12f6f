#pragma once
// The load of a rematch from "RematchScene": once both sides want one and the fee is taken,
// it confirms for a moment behind the overlay and loads the same match again (MatchSceneHost);
// the game type and the opponent stay those of the finished match, so there is no search.

#include "engine/core/routine.h"
#include "engine/ui/layout_types.h"
#include "src/shell/match_scene_host.h"
#include "src/slamvik.h"

namespace slamvik {

class RematchController final : public MatchSceneHost {
 public:
  bool matchMaking = true;
  bool opponentConfirmed = false;
  bool startTimer = false;
  bool abortingLoad = false;
  float matchMakingConfirmationPause = 3;
  bool preventLoadingGameplay = true;  // the layout sets it off
  Ref<GameObject> teams;               // the scene's "Teams", hidden once the match is ready

  void StartRematch();
  // Back to the menu; a rematch fee already taken is given back, once.
  void Abort();
  // The scene took `coins` for the rematch: what an abort gives back.
  void FeeTaken(int coins) { feeTaken_ = coins; }

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"preventLoadingGameplay", &RematchController::preventLoadingGameplay},
                      JsonField{"matchMakingConfirmationPause", &RematchController::matchMakingConfirmationPause}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"canvas", &RematchController::canvas},
                      ui::LayoutRef{"teams", &RematchController::teams}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Abort", &RematchController::Abort}}; }

 private:
  Routine Confirm();
  Routine Load();
  bool started_ = false;
  int feeTaken_ = 0;
};

// Registers "RematchScene": the overlay, the host's camera, the screen (UI/Rematch/RematchScene)
// with its controllers, and the ball chooser.
void RegisterRematchScene();

}  // namespace slamvik
