#include "src/presentation/match_end_animator.h"

#include "src/match/gameplay_controller.h"

namespace slamvik {

MatchEndAnimator::MatchEndAnimator() {
  RegisterCall("BannerTimeUp", [this] { BannerTimeUp(); });
}

void MatchEndAnimator::SetPanel(bool won) {
  bannerShown = true;
  teamWon = won;
  if (timerStarted_) return;
  timerStarted_ = true;
  Invoke("BannerTimeUp", BannerSeconds);
}

void MatchEndAnimator::BannerTimeUp() {
  bannerShown = false;
  hideTriggered = true;
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  gc->ShowMatchEndPanel();
  gc->leftTeamGameData.dunks = 0;
  gc->leftTeamGameData.shotsTaken = 0;
  gc->gamePlayed = 0;
}

}  // namespace slamvik
