#pragma once
// The packs won by level-ups wait in the profile's reward-pack queue ("/RewardChests.csv") and
// open one after another in the pack-opening popup, last queued first, once the login has
// finished; packs left from an earlier run open after the next login. One opening routine runs
// at a time, so a pack is never opened twice. (The level-up panel itself is still to come.)

#include "engine/core/event.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class LevelUpRewardController final : public SingleInstance<LevelUpRewardController> {
 public:
  // Listens to the queue's load.
  void Awake() override;

  // Starts opening the queued packs unless that already runs or the queue is empty.
  void OpenPacks();
  bool Opening() const { return static_cast<bool>(opening_); }

  Event<> OnLevelUpFinished;  // no pack is left to open

 private:
  Routine OpeningPacks();
  RoutineHandle opening_;
};

}  // namespace slamvik
