#pragma once
// Picks the match ball on the pre-match and rematch screens: half the time the user's team
// ball, otherwise a random catalogue ball other than it (a rematch whose opponent's ball is
// already chosen keeps it). The pick is revealed a second after PickBall.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class UIBasketballController;

class BasketballChooser final : public Component {
 public:
  static constexpr float RevealSeconds = 1;

  BasketballChooser();
  // Draws whose ball it is, shows "Choosing Ball.." and reveals the pick a second later.
  void PickBall();
  // Sets the profile's match ball and whether it is the opponent's, shows it and the effect.
  // With a single catalogue basketball (the user's own) the opponent plays with it too.
  void DelayPickBall();

  Ref<GameObject> effect;
  Ref<ui::Text> statusLabel;
  Ref<UIBasketballController> uiBall;
  bool rematch = false;
  bool useUserBall = false;
  std::string statusText;  // what the label shows

 private:
  void SetStatus(const char* text);
};

}  // namespace slamvik
