#pragma once
// "tutorial stage <Stage>": one line each time the gameplay tutorial enters a stage.

#include <cstdio>
#include <optional>

#include "src/presentation/tutorial_mini_game.h"

namespace slamvik {

class TutorialReport {
 public:
  explicit TutorialReport(std::FILE* out) : out_(out) {}
  // After each frame.
  void Observe();

 private:
  std::FILE* out_;
  std::optional<TutorialMiniGame::GameplayTutorialStage> last_;
};

}  // namespace slamvik
