#pragma once
// Reports a match still being played when the app closes as finished with Game_Closed. A
// match that ended (or never started) has nothing to report: its finish went out already.
// Added by the match controller to its own object.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class MatchClosedReporter final : public Component {
 public:
  void OnApplicationQuit() override;
};

}  // namespace slamvik
