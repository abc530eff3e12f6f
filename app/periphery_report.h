#pragma once
// Follows the device services from outside in a headless run: "reminders cancelled: N" for
// each cancel of every reminder, `reminder "<title>" at <local time>` for each one scheduled,
// and the settings in force as "settings: quality <name>, haptics on|off".

#include <cstdio>

#include "engine/core/event.h"

namespace slamvik {

class PeripheryReport final {
 public:
  // Subscribes at once: make it before the first scene loads.
  explicit PeripheryReport(std::FILE* out);
  void PrintSettings();

 private:
  std::FILE* out_;
  engine::ScopedConnection scheduled_, cancelled_;
};

}  // namespace slamvik
