#pragma once
// The match's end panel shows both teams and their emblems with the locker room's team view
// and item drawers, a library that stands beside the match presentation: the locker room sets
// these hooks when it registers its layout types, and the panel calls them with the view's or
// drawer's object. Unset, the views stay as the layout left them.

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "src/profile/item.h"
#include "src/profile/player.h"
#include "src/profile/user_team.h"
#include "src/slamvik.h"

namespace slamvik {

// Draws `team` in the team view on `view`, showing `playersToShow` of its players at once.
inline std::function<void(GameObject& view, std::shared_ptr<UserTeam> team, int playersToShow)> DrawTeamView;
// Gives every character of the team view on `view` the expression, for good.
inline std::function<void(GameObject& view, Player::Expression expression)> SetTeamViewFaces;
// Draws `item` with the item drawer on `drawer` (an emblem, say).
inline std::function<void(GameObject& drawer, std::shared_ptr<Item> item)> DrawItemInDrawer;

}  // namespace slamvik
