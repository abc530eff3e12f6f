#pragma once
// The match scene "Gamescene" and the courts' own scenes, loaded beside it and named by the
// court's short code.

#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class Level;

inline constexpr const char* GameSceneName = "Gamescene";

// The court floor's top, world units. Below 0, so a player standing on the floor or on
// another player's head stays below the height at which the motor forgets its contacts.
inline constexpr float CourtFloorTop = -4.5f;
inline constexpr float CourtFloorWidth = 80, CourtFloorThickness = 2;

// Registers "Gamescene" (the controller with its ball spawner and particle effects, the
// head-up display, the won/lost banner, the coin markers and the delayed set-up) and the
// player templates.
void RegisterGameScene();
// Registers the court's scene under its short code: the court floor, tagged "Ground".
void RegisterCourtScene(const Level& court);
// The floor: a solid box tagged "Ground" whose top is at CourtFloorTop.
GameObject* CreateCourtFloor(Transform* parent = nullptr);

}  // namespace slamvik
