#pragma once
// The locker room's view of a team: three slots, each with a character drawer, a slot
// character and a silhouette. DrawTeam() draws the team's slots (only with exactly three
// drawers), marks every item of the team assigned (resolved), shows as many slot characters
// as the match rules in force have players per team (3 without a game-data holder) and hides
// the silhouette of each shown slot that has a player. A drawer's character drawing (its
// PlayerCharacterSpriteController) shows the slot's player in the team's kit.

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/profile/user_team.h"
#include "src/slamvik.h"

namespace slamvik {

class TeamView final : public Component {
 public:
  static constexpr int SlotCount = 3;

  void DrawTeam();

  std::shared_ptr<UserTeam> team;
  std::array<Ref<GameObject>, SlotCount> characterDrawers, slotCharacters, silhouettes;
  // The player each drawer shows; empty for none.
  std::array<std::shared_ptr<Player>, SlotCount> drawnPlayers;
  int slotsShown = 0;
};

}  // namespace slamvik
