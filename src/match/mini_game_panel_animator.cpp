/*
 * Binds each clip event name to a method that raises the matching event.
 */
#include "src/match/mini_game_panel_animator.h"

namespace slamvik {

void MiniGamePanelAnimator::Awake() {
  RegisterCall("Anim_RefreshPanel", [this] { Anim_RefreshPanel(); });
  RegisterCall("Anim_FinishedPanel", [this] { Anim_FinishedPanel(); });
}

}  // namespace slamvik
