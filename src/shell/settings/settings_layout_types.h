#pragma once
// Registers the settings screen's behaviours as layout types, under their class names, and
// the widgets it is made of.

namespace slamvik {

void RegisterSettingsLayoutTypes();

}  // namespace slamvik
