#pragma once
// Which scenes the next match loads: the hosts of the scene flow load them one by one.

#include <string>
#include <vector>

namespace slamvik {

// In load order: "Gamescene" and the scene of the court in "GAMEPLAY LEVEL" (left out,
// logged, when no court is set).
std::vector<std::string> NextMatchScenes();

}  // namespace slamvik
