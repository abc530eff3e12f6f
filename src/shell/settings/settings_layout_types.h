#pragma once
// Registers the settings screen's behaviours as layout types, under their class names.

namespace slamvik {

void RegisterSettingsLayoutTypes();

}  // namespace slamvik
