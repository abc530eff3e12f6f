#pragma once
// The match ball's draw on a host scene's screen. The draw shows the ball card, so it lives
// with the cards, above the hosts: that library sets CreateMatchBallChooser when the game
// starts (RegisterBasketballChooser), and a host asks it for one when its scene is built.

#include <functional>

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchBallChooser {
 public:
  // The pick and its reveal at once, without the second of suspense.
  virtual void PickBallNow() = 0;

 protected:
  ~MatchBallChooser() = default;
};

// Adds a chooser to a new object of the scene being built; `rematch` keeps an opponent's ball
// already chosen. Unset, the hosts pick no ball (logged).
inline std::function<Component*(bool rematch)> CreateMatchBallChooser;

// Adds the scene's ball chooser through the hook, or logs that there is none.
Component* AddMatchBallChooser(bool rematch);
// Picks the ball through a chooser made by AddMatchBallChooser; nothing without one.
void PickMatchBallNow(Component* chooser);

}  // namespace slamvik
