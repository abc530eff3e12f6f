#pragma once
// A runtime stepped in 0.05 s frames (positions fall on round numbers), and stand-ins for
// the graphics and text classes that implement the tween targets later.

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween_targets.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

constexpr float kFrame = 0.05f;

class TweenFixture : public slamvik::testing::RuntimeTest {
 protected:
  void Frames(int n) { Step(n, kFrame); }
};

class FakeGraphic final : public Component, public FadeTarget {
 public:
  float fadeAlpha() const override { return alpha; }
  void SetFadeAlpha(float a) override { alpha = a; }
  float alpha = 1;
};

class FakeText final : public Component, public CharacterOffsetsTarget {
 public:
  // One entry per character; a space draws nothing.
  void SetText(const char* text) {
    visible.clear();
    for (const char* c = text; *c; ++c) visible.push_back(*c != ' ');
    offsets.assign(visible.size(), Vector3::zero());
  }
  int characterCount() const override { return static_cast<int>(visible.size()); }
  bool characterVisible(int i) const override { return visible[static_cast<size_t>(i)]; }
  Vector3 characterOffset(int i) const override { return offsets[static_cast<size_t>(i)]; }
  void SetCharacterOffset(int i, Vector3 o) override { offsets[static_cast<size_t>(i)] = o; }
  std::vector<bool> visible;
  std::vector<Vector3> offsets;
};

}  // namespace engine::testing
