#pragma once
// A basket's backboard: a dunk strikes it (NetController::TryBreakBackboard) and each strike,
// up to four, shatters more of it. The intact board goes at the first strike; the shards fly
// from the second on. Never repaired within a match.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class BackboardShatterController;
class NetController;
class NetSFXController;

class BackboardController final : public Component {
 public:
  // Strikes after which a strike does nothing.
  static constexpr int MaxStrikes = 4;
  // Speed of the shards released by a strike (world units per second, 0.5 to 1.5 times this).
  static constexpr float ShatterForce = 3.0f;
  // The ground crack lies this far below the top score trigger.
  static constexpr float GroundBelowTopTrigger = 6.5f;

  // One strike: false (and nothing happens) once the board has taken its four strikes.
  bool ShatterBackBoard();

  int netStrikeTresholdForBreakSFX = 1;  // strikes before the one that plays the cracked sound
  Ref<GameObject> backboardObject;       // the intact board
  Ref<BackboardShatterController> shatteredEffect;
  int isShattered = 0;           // strikes so far
  float minShatterRange = 0.6f;  // a strike reaches a random factor in this range...
  float maxShatterRange = 1.5f;  // ...times the strikes before it, from the board's centre
  float minShatterForce = 0.2f;  // ball movement per physics step a dunk needs to strike
  Ref<NetController> netController;
  Ref<NetSFXController> netSFXController;
};

}  // namespace slamvik
