#include "tests/support/runtime_fixture.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/process/process_state.h"

namespace slamvik::testing {

namespace {
// Names this run's data folders: the same test run at once by another build or worktree on
// the machine would otherwise load, overwrite or delete its files. Kept in the environment so
// a death test's re-run child (a new process) uses its parent's folder.
std::string RunId() {
  constexpr const char* Variable = "SLAMVIK_TEST_RUN_ID";
  if (const char* id = std::getenv(Variable); id && *id) return id;
  std::string id = std::to_string(::getpid());
  ::setenv(Variable, id.c_str(), 0);
  return id;
}
}  // namespace

void RuntimeTest::SetUp() {
  engine::ResetProcessState();
  clock = std::make_shared<engine::ManualClock>();
  engine::Clock::SetSource(clock);
  engine::Random::InitState(12345);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dataDir = std::filesystem::temp_directory_path() / "slamvik-tests" /
            (std::string(info->test_suite_name()) + "." + info->name() + "." + RunId());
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
