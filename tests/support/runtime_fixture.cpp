#include "tests/support/runtime_fixture.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/process/process_state.h"

namespace slamvik::testing {

void RuntimeTest::SetUp() {
  engine::ResetProcessState();
  clock = std::make_shared<engine::ManualClock>();
  engine::Clock::SetSource(clock);
  engine::Random::InitState(12345);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dataDir = std::filesystem::temp_directory_path() / "slamvik-tests" /
            (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  engine::Application::SetPersistentDataPath(dataDir.string());
  ArrangeProcess();
  runtime = std::make_unique<engine::Runtime>();
}

void RuntimeTest::TearDown() {
  runtime.reset();
  engine::Clock::SetSource(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

void RuntimeTest::StepSeconds(float seconds, float dt) {
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
  Step(frames, dt);
}

}  // namespace slamvik::testing
