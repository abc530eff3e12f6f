/*
 * Swaps a basket's art by switching whole groups of objects on and off when a level-select button
 * announces a look. The look is mapped to a set id, everything is hidden, and then the sets with
 * that id are shown.
 */
#include "src/match/basket_outlook_controller.h"

namespace slamvik {

int BasketOutlookController::BasketSetFor(LevelSelection level) {
  switch (level) {
    case LevelSelection::Beach:
      return 1;
    case LevelSelection::City:
    case LevelSelection::Forest:
    case LevelSelection::Street:
      return 0;
    case LevelSelection::Tutorial:
      return 2;
    case LevelSelection::Green:
      break;
  }
  return -1;
}

// Nothing is switched here, so the objects stay as they were built until the first announcement.
void BasketOutlookController::Start() {
  Listen(LevelSelectButton::onLevelSelected, [this](LevelSelection level) { ChangeBaskets(level); });
}

void BasketOutlookController::DisableAll() {
  for (auto& set : setsOfBasketComponents)
    for (auto& part : set.basketComponents)
      if (GameObject* go = part.get()) go->SetActive(false);
}

void BasketOutlookController::EnableBasketSet(int id) {
  // Hiding comes first so that an object listed in two sets stays visible when either one is
  // chosen.
  DisableAll();
  for (auto& set : setsOfBasketComponents) {
    // The search goes on after a match, so sets sharing an id are shown together.
    if (set.id != id) continue;
    for (auto& part : set.basketComponents)
      if (GameObject* go = part.get()) go->SetActive(true);
  }
}

void BasketOutlookController::ChangeBaskets(LevelSelection level) {
  int id = BasketSetFor(level);
  // Without this test the -1 of a look that keeps its set would hide the whole basket.
  if (id >= 0) EnableBasketSet(id);
}

}  // namespace slamvik
