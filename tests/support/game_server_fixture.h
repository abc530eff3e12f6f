#pragma once
// The game server as a test's fixture: the tests' copy of the real server (it can be told to
// answer wrongly), on a free loopback port, its store in the test's data folder, seeded from
// JSON, and the HTTP base address pointing at it. Frames are stepped until something arrives,
// waiting for the network between them, within a bound of real time.

#include <functional>
#include <memory>
#include <string>

#include "server/game_server.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class GameServerTest : public RuntimeTest {
 public:
  void SetUp() override;
  void TearDown() override;

  // Adds a seed (see the server's README section) given as JSON text.
  void Seed(const std::string& json);
  // Steps frames until `done` holds or `seconds` of real time have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5);
  // Steps frames for a while of real time, letting answers in flight arrive.
  void Settle(double seconds = 0.3);
  // The event page's requests of one kind, in order.
  std::vector<server::LoggedRequest> Requests(int eventId) const;

  std::unique_ptr<server::GameServer> server;
};

}  // namespace slamvik::testing
