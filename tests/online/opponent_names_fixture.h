#pragma once
// The opponent-name tests' fixture: the authored content on the content roots, scripted draws
// for the generators and the log's errors collected.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/scripted_random_source.h"

namespace slamvik::testing {

class OpponentNamesTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    log_ = Log::OnMessage().Subscribe([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    RuntimeTest::TearDown();
  }

  // Each value v makes the next Range(a, b) give a + v; the last one repeats.
  static std::unique_ptr<engine::RandomSource> Script(std::deque<uint64_t> values) {
    return std::make_unique<ScriptedRandomSource>(std::move(values));
  }
  bool Logged(const std::vector<std::string>& lines, const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> errors, warnings;

 private:
  ScopedConnection log_;
};

}  // namespace slamvik::testing
