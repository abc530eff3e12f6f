#pragma once
// Switches a basket between its art sets by the court look a level-select button announces:
// Beach shows set 1, City, Forest and Street set 0, Tutorial set 2; Green keeps the set shown.
// The basket template fills the sets (CourtArt::AttachBasketPictures).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/competitions/level_select_button.h"
#include "src/slamvik.h"

namespace slamvik {

struct BasketComponents {
  std::string name;
  int id = 0;
  std::vector<Ref<GameObject>> basketComponents;
};

class BasketOutlookController final : public Component {
 public:
  // The set a look shows; -1 for a look that keeps the current set.
  static int BasketSetFor(LevelSelection level);

  void Start() override;
  // Hides every object of every set.
  void DisableAll();
  // Hides every set, then shows the objects of the set with this id (none for an unknown id).
  void EnableBasketSet(int id);
  void ChangeBaskets(LevelSelection level);

  std::vector<BasketComponents> setsOfBasketComponents;
};

}  // namespace slamvik
