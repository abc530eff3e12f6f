/*
 * Polls the current mini-game and prints a tutorial stage only when it differs from the last one
 * seen.
 */
#include "app/tutorial_report.h"

namespace slamvik {

void TutorialReport::Observe() {
  auto* tutorial = dynamic_cast<TutorialMiniGame*>(MiniGameController::Current());
  if (!tutorial) {
    // Forgetting the stage lets a later tutorial report the same one again.
    last_.reset();
    return;
  }
  if (last_ == tutorial->currentStage) return;
  last_ = tutorial->currentStage;
  std::fprintf(out_, "tutorial stage %s\n", TutorialMiniGame::StageName(*last_));
  std::fflush(out_);
}

}  // namespace slamvik
