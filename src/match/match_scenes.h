#pragma once
// The match scene "Gamescene" and the courts' own scenes, loaded beside it and named by the
// court's short code.

#include <string_view>

#include "src/slamvik.h"

namespace slamvik {

class Level;

inline constexpr const char* GameSceneName = "Gamescene";

// Registers "Gamescene": the controller with its ball spawner and particle effects, the
// match camera, the head-up display, the won/lost banner, the coin markers and the delayed set-up; also the
// basket templates its spawner places.
void RegisterGameScene();
// Registers the court's scene under its short code: the court floor, tagged "Ground". The
// catalogue registers one per court when it loads. Refused (false, logged) for a code that is
// not a valid court code or that already names another kind of scene ("Menu", "Gamescene").
bool RegisterCourtScene(const Level& court);
// Whether a court scene is registered under that short code.
bool IsCourtScene(std::string_view shortCode);

}  // namespace slamvik
