#pragma once
// Picks the match ball on the pre-match and rematch screens: half the time the user's team
// ball, otherwise a random catalogue ball other than it (a rematch whose opponent's ball is
// already chosen keeps it). The pick is revealed a second after PickBall.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/shell/match_ball_chooser.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class UIBasketballController;

class BasketballChooser final : public Component, public MatchBallChooser {
 public:
  static constexpr float RevealSeconds = 1;

  BasketballChooser();
  // Draws whose ball it is, shows "Choosing Ball.." and reveals the pick a second later.
  void PickBall();
  // Sets the profile's match ball and whether it is the opponent's, shows it and the effect.
  // With a single catalogue basketball (the user's own) the opponent plays with it too.
  void DelayPickBall();
  // PickBall and its reveal at once, without the second of suspense (the least hosts).
  void PickBallNow() override;

  Ref<GameObject> effect;
  Ref<ui::Text> statusLabel;
  Ref<UIBasketballController> uiBall;
  bool rematch = false;
  bool useUserBall = false;
  std::string statusText;  // what the label shows

 private:
  void SetStatus(const char* text);
};

// Lets the host scenes make their ball chooser (CreateMatchBallChooser).
void RegisterBasketballChooser();

}  // namespace slamvik
