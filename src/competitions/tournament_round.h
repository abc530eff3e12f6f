#pragma once
// The tournament series being played, kept across scene loads while it runs. A second copy
// destroys itself.

#include <vector>

#include "engine/core/component.h"
#include "src/competitions/tournament_match_info.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class TournamentRound final : public SingleInstance<TournamentRound> {
 public:
  void Awake() override;

  std::vector<TournamentMatchInfo> matches;
};

}  // namespace slamvik
