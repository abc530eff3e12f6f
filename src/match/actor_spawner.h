#pragma once
// Places the players of a match, on the match controller's object. A side's players stand at
// spread-out positions between minXPosition and maxXPosition from the centre line (negative x
// for the left side, which faces right); the right side is mirrored with a negative
// horizontal scale. Each player is made from the template of its catalogue player's body type
// (actorAveragePrefab when there is none), scaled by the player's size, drawn in its side's
// kit, given its stats and facing, and handed to the user control (the user's player) or the
// computer control.
//
// World units; masses in kilograms.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

class UserPlayer;
class UserTeam;

class ActorSpawner final : public Component {
 public:
  static constexpr float SpawnHeight = 1;
  static constexpr float ActorScale = 1.35f;
  static constexpr float MinBodyMass = 47, MaxBodyMass = 53;

  void Awake() override;

  // A player at its side's position `positionIndex` (0 nearest the centre). `userPlayer` may
  // be empty (no stats, no catalogue player). Nothing (logged) without a player template.
  GameObject* SpawnActor(const std::shared_ptr<UserPlayer>& userPlayer, bool leftFacingTeam, int positionIndex,
                         bool isPlayer);
  // The same at a given x (mini-games).
  GameObject* SpawnMiniGameActor(const std::shared_ptr<UserPlayer>& userPlayer, bool leftFacingTeam, int xPosition,
                                 bool isPlayer);
  // The same at any x; the two above place through it.
  GameObject* SpawnActorAt(const std::shared_ptr<UserPlayer>& userPlayer, bool leftFacingTeam, float x, bool isPlayer);
  // Controls, mass, facing, stats and the head's size of a new player.
  void SetupActor(GameObject* actor, const UserPlayer* userPlayer, bool isPlayer);
  void SetPlayersPerTeam(float value) { playersPerTeam = value; }

  std::shared_ptr<const Template> actorAveragePrefab;  // found at creation when not set
  float minXPosition = 2;
  float maxXPosition = 13;
  float playersPerTeam = 1;

 private:
  // Whose kit a side wears: the profile's team for it, else a random team kept for the match.
  UserTeam* SideTeam(bool leftFacingTeam);
  std::shared_ptr<UserTeam> spareTeams_[2];
};

}  // namespace slamvik
