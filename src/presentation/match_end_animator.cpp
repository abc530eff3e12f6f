/*
 * Swaps in the won or lost banner, counts its time in Update, then sends it off and hands over to
 * the match controller's end panel.
 */
#include "src/presentation/match_end_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

void MatchEndAnimator::SetPanel(bool won) {
  GameObject* shown = won ? wonPanel.get() : lostPanel.get();
  if (GameObject* other = won ? lostPanel.get() : wonPanel.get()) other->SetActive(false);
  if (shown) shown->SetActive(true);
  currentPanel = shown ? shown->GetComponent<Animator>() : nullptr;
  // The timer is not reset: a second call 1 s in leaves the new banner about 2 s, and after the
  // hand-over fireOnce keeps Update from firing again.
  startTimer = true;
}

void MatchEndAnimator::Update() {
  if (!startTimer) return;
  timer += Time::deltaTime();
  if (timer > BannerSeconds && !fireOnce) BannerTimeUp();
}

void MatchEndAnimator::BannerTimeUp() {
  if (Animator* animator = currentPanel) animator->SetTrigger(HideTrigger);
  GameplayController* gc = GameplayController::Current();
  if (gc) gc->ShowMatchEndPanel();
  startTimer = false;
  fireOnce = true;
  if (!gc) return;
  gc->leftTeamGameData.dunks = 0;
  gc->leftTeamGameData.shotsTaken = 0;
  gc->gamePlayed = 0;
}

}  // namespace slamvik
