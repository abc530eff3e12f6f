#pragma once
// The result of one finished match, handed to the post-match scene and kept across scene
// loads. Every match scene brings a fresh one, which replaces (and destroys) an earlier one:
// a match never writes into the last match's result.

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
  int trophies = 0;          // the post-match scene shows them when not 0; nothing sets them
  bool firstGame = false;    // a first game pays as a win and offers no rematch; nothing sets it
  float rematchTimeout = 0;  // seconds the end panel was open; 500 after the away-time penalty
  int packId = 0;            // the pack the match awarded; 0 for none
};

}  // namespace slamvik
