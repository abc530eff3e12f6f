#pragma once
// Places the two baskets of a match, on the match controller's object: the template of the
// court's basket type (the court the menus stored under "GAMEPLAY LEVEL"), turned about the
// vertical to face the court and standing on the floor, closer to the centre with fewer
// players per side. Also scales the court's "ScaledCourt" objects to the team size.
//
// World units.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

class NetSpawner final : public Component {
 public:
  static constexpr const char* ScaledCourtTag = "ScaledCourt";
  static constexpr int NetTypeCount = 5;

  void Awake() override;

  // The right basket for `leftFacingTeam` (the side that faces left defends it), else the
  // left one. A court whose basket type has no template, or no court at all, takes a
  // uniformly drawn template (logged for a court). Nothing (logged) without any template.
  GameObject* SpawnNet(bool leftFacingTeam);
  // Multiplies the scale of every "ScaledCourt" object by 1 - 0.15 x (3 - players per team).
  void ScaleCourt();
  // Distance of each basket from the centre line.
  float BasketX() const;
  void SetPlayersPerTeam(float value) { playersPerTeam = value; }

  // Basket templates by NetType (Simple, WaterBase, Large, SimpleHanging, SimpleBendedPole);
  // the registered ones are taken at creation when none are set.
  std::vector<std::shared_ptr<const Template>> netPrefabs;
  float distancePerPlayer = 4;
  float xPosition = 20;
  float yPosition = -3.5f;
  float playersPerTeam = 1;
};

}  // namespace slamvik
