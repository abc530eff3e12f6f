#pragma once
// The game-mode menu: keeps the tournament button's label and the shoot-out button's label
// and status up to date, and counts down to the next free shot.

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_types.h"
#include "src/competitions/game_mode_button.h"
#include "src/slamvik.h"

namespace slamvik {

class GameModeMenuController final : public Component {
 public:
  static constexpr const char* NewPlayerDate = "New Player";

  Ref<GameModeButton> tournamentButton, luckyShootoutButton;
  RoutineHandle luckyShotTimer;

  void Awake() override;

  void OnLuckyShootoutUpdated();
  void UpdateLuckyShootoutButton();
  void UpdateTournamentButton();
  // Stops a running count-down and starts a new one towards the day after the last reset.
  void StartLuckyShotTimer();
  void LuckyShotTimeExpired();

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"tournamentButton", &GameModeMenuController::tournamentButton},
                      ui::LayoutRef{"luckyShootoutButton", &GameModeMenuController::luckyShootoutButton}};
  }

 private:
  Routine LuckyShotTimer(DateTime endTime);
  bool resetting_ = false;
};

}  // namespace slamvik
