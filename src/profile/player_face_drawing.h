#pragma once
// The match scoreboard shows players' faces with the locker room's face drawer, a library that
// stands beside the match presentation: the locker room sets this hook when it registers its
// layout types, and the scoreboard calls it with the drawer's object. Unset, faces stay as
// the layout left them.

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "src/profile/player.h"
#include "src/slamvik.h"

namespace slamvik {

inline std::function<void(GameObject& faceDrawer, std::shared_ptr<Player> player)> DrawPlayerFace;

}  // namespace slamvik
