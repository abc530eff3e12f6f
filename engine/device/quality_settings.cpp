/*
 * Keeps the level a valid index into a list of names that is never empty, and tells listeners when
 * it changes.
 */
#include "engine/device/quality_settings.h"

#include <algorithm>

namespace engine::QualitySettings {

namespace {
struct State {
  std::vector<std::string> names{"Low", "Medium", "High"};
  int level = 0;
  Event<int> changed;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void SetNames(std::vector<std::string> names) {
  if (names.empty()) names = {"Default"};
  S().names = std::move(names);
  // Clamps the level again: going from three names to two at level 2 moves it to 1 and raises
  // changed.
  SetLevel(S().level);
}

const std::vector<std::string>& names() { return S().names; }
int level() { return S().level; }

void SetLevel(int level) {
  level = std::clamp(level, 0, static_cast<int>(S().names.size()) - 1);
  if (level == S().level) return;
  S().level = level;
  S().changed.Raise(level);
}

Event<int>& changed() { return S().changed; }

}  // namespace engine::QualitySettings
