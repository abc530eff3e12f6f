#pragma once
// Prints "crowd <Reaction>" for each reaction of the crowd in a headless run (the ambience's
// return is not a reaction and is not printed).

#include <cstdio>

#include "engine/core/event.h"

namespace slamvik {

class CrowdReport final {
 public:
  // Subscribes at once.
  explicit CrowdReport(std::FILE* out);

 private:
  std::FILE* out_;
  engine::ScopedConnection reacted_;
};

}  // namespace slamvik
