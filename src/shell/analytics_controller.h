#pragma once
// The named-event analytics ("level_start", "level_finish"): the result reports the match
// makes, logged. Callers check that the instance exists.
// LATER(#25): the event service that sends them.

#include <string_view>

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class AnalyticsController final : public SingleInstance<AnalyticsController> {
 public:
  enum class GameResult { Win = 0, Lose = 1, Quit = 2, Game_Closed = 3 };

  void Awake() override;

  // The court of that name finished with that result; an empty name is "(no court)".
  void LevelFinish(std::string_view courtName, GameResult gameResult);
};

}  // namespace slamvik
