#pragma once
// STAND-IN until the match set-up's actor spawner exists: places one player of the default
// body type the way the spawner will (at (x, 1), scaled 1.35, mirrored for the right-hand
// side, leg limits by facing), without catalogue stats or controllers. When the catalogue is
// running it draws the side's first team player (a random team when the profile has none).
// The match controller's SpawnPlayers uses it for one player per side.

#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

// Distance of each side's player from the centre line.
inline constexpr float StandInSpawnX = 2;

// The new actor, or nothing (and a logged error) when the player template is not registered.
GameObject* SpawnStandInActor(bool leftFacingTeam, float x);

}  // namespace slamvik
