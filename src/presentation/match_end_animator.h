#pragma once
// The won or lost banner when a match is decided, built from the layout "UI/Match/Banners"
// (root "MatchEndAnimator"). Once it has shown for three seconds (scaled time) it plays
// "Hide", opens the end panel through the match and zeroes the counters the end panel has
// taken, so nothing of the match counts twice. That happens once: showing the banner again
// changes it but never opens the panel again. The tied banner is never shown: equal scores go
// to sudden death.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
}

namespace slamvik {

class MatchEndAnimator final : public Component {
 public:
  static constexpr const char* LayoutPath = "UI/Match/Banners";
  static constexpr float BannerSeconds = 3.0f;
  static constexpr const char* HideTrigger = "Hide";

  // Shows the won banner when `teamWon`, else the lost one, and starts (or keeps) the timer.
  void SetPanel(bool teamWon);
  void Update() override;

  Ref<GameObject> wonPanel, tiedPanel, lostPanel;
  Ref<Animator> currentPanel;  // the animator of the banner shown
  bool startTimer = false;
  bool fireOnce = false;
  float timer = 0;  // seconds

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"wonPanel", &MatchEndAnimator::wonPanel},
                      ui::LayoutRef{"tiedPanel", &MatchEndAnimator::tiedPanel},
                      ui::LayoutRef{"lostPanel", &MatchEndAnimator::lostPanel}};
  }

 private:
  void BannerTimeUp();
};

}  // namespace slamvik
