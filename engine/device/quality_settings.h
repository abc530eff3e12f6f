#pragma once
// Quality levels by index and name. Their number and names are project settings; the level
// is applied by whoever listens to `changed`.

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine::QualitySettings {

// Default: "Low", "Medium", "High". An empty list keeps one level named "Default".
void SetNames(std::vector<std::string> names);
const std::vector<std::string>& names();
int level();
// Clamped to the levels there are; `changed` is raised when the level changes.
void SetLevel(int level);
Event<int>& changed();

}  // namespace engine::QualitySettings
