#pragma once
// The tester panel's small buttons: back to the first scene, and fifteen dunks.

#include <tuple>

#include "engine/core/component.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class SimpleResetButton final : public Component {
 public:
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"ResetGame", &SimpleResetButton::ResetGame}}; }
  // Loads build scene 0 as the single scene.
  void ResetGame();
};

class DebugDunkPack final : public Component {
 public:
  static constexpr int Dunks = 15;
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"AddDunks", &DebugDunkPack::AddDunks}}; }
  void AddDunks();
};

}  // namespace slamvik
