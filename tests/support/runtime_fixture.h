#pragma once
// A fresh runtime per test, seeded random, a manual clock and a temporary data folder,
// so tests never depend on each other's state.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace slamvik::testing {

class RuntimeTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Runs n frames of the given real length (default one 60 Hz frame).
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { runtime->Frames(frames, dt); }
  // Runs frames until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

  std::unique_ptr<engine::Runtime> runtime;
  std::shared_ptr<engine::ManualClock> clock;
  std::filesystem::path dataDir;
};

}  // namespace slamvik::testing
