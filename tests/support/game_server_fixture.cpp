/*
 * Puts a live server around each test, on top of the base fixture's runtime. SetUp starts it after
 * the base SetUp, which makes the data folder its database goes in; the test can then seed it,
 * step frames and read back the logged requests. TearDown shuts the runtime down while the server
 * still stands, and drops the server before the folder is deleted.
 */
#include "tests/support/game_server_fixture.h"

#include <chrono>

#include "engine/json/json_record.h"
#include "engine/net/http.h"

namespace slamvik::testing {

void GameServerTest::SetUp() {
  RuntimeTest::SetUp();
  server::ServerOptions options;
  options.databaseFile = (dataDir / "server.sqlite").string();
  options.log = [](const std::string&) {};
  std::string error;
  server = server::GameServer::Start(options, &error);
  ASSERT_TRUE(server) << error;
  engine::Http::SetBaseAddress(server->url());
}

void GameServerTest::TearDown() {
  if (runtime) runtime->Shutdown();
  server.reset();
  RuntimeTest::TearDown();
}

void GameServerTest::Seed(const std::string& json) {
  std::string error;
  auto seed = engine::ParseJson(json, &error);
  ASSERT_TRUE(seed) << error;
  ASSERT_TRUE(server->store().Seed(*seed, &error)) << error;
}

bool GameServerTest::StepUntil(const std::function<bool()>& done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the time, so one that already holds returns true without
  // running a frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::HttpSystem::Current().WaitForActivity(5);
    Step();
  }
  return true;
}

void GameServerTest::Settle(double seconds) {
  StepUntil([] { return false; }, seconds);
}

std::vector<server::LoggedRequest> GameServerTest::Requests(int eventId) const {
  std::vector<server::LoggedRequest> out;
  for (auto& r : server->requests())
    if (r.eventId == eventId) out.push_back(r);
  return out;
}

}  // namespace slamvik::testing
