#pragma once
// The won/lost banner. Three seconds after it is first shown it hides, opens the end panel
// through the match, and zeroes the counters the end panel has shown. Showing it again
// changes the banner but never restarts or repeats that step.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchEndAnimator final : public Component {
 public:
  static constexpr float BannerSeconds = 3.0f;

  MatchEndAnimator();
  void SetPanel(bool teamWon);

  bool bannerShown = false;
  bool teamWon = false;
  bool hideTriggered = false;

 private:
  void BannerTimeUp();
  bool timerStarted_ = false;
};

}  // namespace slamvik
