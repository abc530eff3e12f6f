#include "src/match/team_ai_controller.h"

#include "engine/core/random.h"
#include "src/match/ai_controller.h"

namespace slamvik {

void TeamAIController::AssignRandomPlayStyle() { playStyle = static_cast<AIPlayStyle>(Random::Range(0, 3)); }

Routine TeamAIController::DelaySetDifficultyModifiers() {
  co_await WaitForEndOfFrame{};
  ApplyRecentResults(0, 0);
}

void TeamAIController::ApplyRecentResults(int results, int userWins) {
  int lossPart = results > 0 ? (results - userWins) / results : 0;
  int winPart = results > 0 ? userWins / results : 1;
  if (lossPart > 0 && scaleTimersByLossRatio)
    for (float* t : {&downEasyLow, &downEasyHigh, &downHardLow, &downHardHigh, &upEasyLow, &upEasyHigh, &upHardLow,
                     &upHardHigh})
      *t *= static_cast<float>(lossPart);
  for (const auto& ref : playerAIControllers) {
    AI_Controller* ai = ref;
    if (!ai) continue;
    ai->SetDifficulty(static_cast<float>(winPart) * ai->AISkillLevel);
    if (scaleTimersByLossRatio) ai->SetControlTimers();
  }
}

}  // namespace slamvik
