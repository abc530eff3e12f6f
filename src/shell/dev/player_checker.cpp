/*
 * Runs one routine that puts each player on the shared drawing, raises PlayerDrawn, and waits for
 * time or Next().
 */
#include "src/shell/dev/player_checker.h"

#include "engine/core/time.h"

namespace slamvik {

void PlayerChecker::StartDrawing() {
  StopAllRoutines();
  StartRoutine(CheckPlayers());
}

Routine PlayerChecker::CheckPlayers() {
  for (const std::shared_ptr<Player>& player : players) {
    if (!player || !playerController) continue;
    // Cleared before the drawing, so an earlier Next() can't skip this player.
    next = false;
    playerController->player = player;
    playerController->DrawCharacter(0);
    PlayerDrawn.Raise(player.get());
    const float until = Time::time() + SecondsEach;
    while (!next && Time::time() < until) co_await NextFrame{};
  }
  PlayerDrawn.Raise(nullptr);
}

}  // namespace slamvik
