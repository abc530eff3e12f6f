#pragma once
// The headless report's lines on what the match shows and says around the play: the
// opponent's emote style ("emote opponent style <Style> <Speed>"), each emote shown
// ("emote user positive \"Nice!\""), each commentary line started ("commentary <key>") and
// each title the picture-in-picture view goes live with ("pip live \"3 Points\"").

#include <cstdio>
#include <string>

#include "engine/core/event.h"

namespace slamvik {

class PresentationReport final {
 public:
  // Subscribes at once: make it before the match scene loads.
  explicit PresentationReport(std::FILE* out);

 private:
  void Print(const std::string& line);
  std::FILE* out_;
  engine::ScopedConnection style_, emote_, commentary_, pip_;
};

}  // namespace slamvik
