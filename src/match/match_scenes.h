#pragma once
// The match scene "Gamescene" and the courts' own scenes, loaded beside it and named by the
// court's short code.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/shell/scene_names.h"
#include "src/slamvik.h"

namespace slamvik {

class Level;

// The court floor's top, world units: where the baskets' feet stand. Below 0, so a player
// standing on the floor, or on another player's head, stays below the height at which the
// motor forgets its ground contacts.
inline constexpr float CourtFloorTop = -3.5f;
inline constexpr float CourtFloorWidth = 120, CourtFloorThickness = 2;
// Where the match camera stands at kick-off, world units.
inline constexpr Vector3 MatchCameraPosition{0, 0.2f, -22};

// Set to "1" in a development build to draw the physics shapes over the match.
inline constexpr const char* PhysicsDebugVariable = "SLAMVIK_PHYSICS_DEBUG";
// Whether the match camera gets the physics debug view: never in a release build.
bool PhysicsDebugRequested();

// Registers "Gamescene": the transition overlay, the controller with its ball spawner and
// particle effects, the watchdog, the
// match camera, the head-up display, the won/lost banner, the coin markers and the delayed
// set-up; also the basket and player templates its spawners place.
void RegisterGameScene();
// Registers the court's scene under its short code: the court floor with the court's backdrop
// and floor pictures. The catalogue registers
// one per court when it loads. Refused (false, logged) for a code that is not a valid court
// code or that already names another kind of scene ("Menu", "Gamescene").
bool RegisterCourtScene(const Level& court);
// The layout that dresses a court ("Courts/<ShortCode>", content/Courts/<ShortCode>.json); a
// court without one plays undressed.
std::string CourtDressingPath(std::string_view shortCode);
// Whether a court scene is registered under that short code.
bool IsCourtScene(std::string_view shortCode);
// The "Main Camera" where the match camera stands at kick-off, looking at the court.
Camera* CreateCourtCamera();
// The floor: a solid box tagged "Ground" whose top is at CourtFloorTop.
GameObject* CreateCourtFloor(Transform* parent = nullptr);
// The court's ends: a solid wall tagged "Wall" this far behind each basket, standing on the
// floor and higher than the fastest ball flies, so neither the ball nor a player leaves the
// court. `basketX` is the baskets' distance from the centre line.
inline constexpr float CourtWallBehindBasket = 4, CourtWallHeight = 40, CourtWallThickness = 1;
void CreateCourtEndWalls(float basketX, Transform* parent = nullptr);

}  // namespace slamvik
