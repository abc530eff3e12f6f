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
  // Puts the engine's process-wide state back as a fresh process has it, then lets the test
  // set its own (ArrangeProcess), then makes the runtime.
  void SetUp() override;
  void TearDown() override;
  // Process-wide settings a test needs before anything is built (a screen size).
  virtual void ArrangeProcess() {}

  // Runs n frames of the given real length (default one 60 Hz frame).
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { runtime->Frames(frames, dt); }
  // Runs frames until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

  std::unique_ptr<engine::Runtime> runtime;
  std::shared_ptr<engine::ManualClock> clock;
  std::filesystem::path dataDir;
};

}  // namespace slamvik::testing
