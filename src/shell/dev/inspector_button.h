#pragma once
// The record that gives a component a named button in an authoring tool, calling the named
// operation; nothing reads it while the game runs.

#include <string>
#include <vector>

namespace slamvik {

struct InspectorButton {
  std::string MethodName;
  std::vector<std::string> Parameters;
  std::string DisplayName;
};

}  // namespace slamvik
