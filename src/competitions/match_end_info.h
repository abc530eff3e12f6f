#pragma once
// The result of one finished match, handed to the post-match scene and kept across scene
// loads. A second copy destroys itself.

#include <memory>

#include "engine/core/component.h"
#include "src/profile/level.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchEndInfo final : public SingleInstance<MatchEndInfo> {
 public:
  void Awake() override;

  // Stores both scores and the court of the match (the one under "GAMEPLAY LEVEL").
  void Init(int team1Score, int team2Score);

  int team1Score = 0;
  int team2Score = 0;
  std::shared_ptr<Level> level;
  int packId = 0;
  float rematchTimeout = 0;  // seconds
};

}  // namespace slamvik
