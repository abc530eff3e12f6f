#pragma once
// The computer side's team-wide holder: the list of computer controls of the players the
// match placed on that side, and (later) the timer ranges they share. The match rebuilds the
// list at every spawn.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class AI_Controller;

class TeamAIController final : public Component {
 public:
  // Does nothing: the difficulty comes from each player's own skill.
  void SetDifficultyModifiers() {}

  std::vector<Ref<AI_Controller>> playerAIControllers;
};

}  // namespace slamvik
