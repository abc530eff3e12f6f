/*
 * Checks how Event treats its handlers while it raises, when a connection ends, and when either
 * side dies first. The first two tests use bare events; the last runs a component through the
 * runtime to show that its handler goes with it.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using EventTest = testing::RuntimeTest;

TEST(Event, ChangesDuringRaiseApplyFromTheNextRaise) {
  Event<int> e;
  std::vector<std::string> calls;
  // Declared ahead of the handlers, which capture them by reference and assign or disconnect them
  // during a raise.
  ScopedConnection second, late;
  ScopedConnection first = e.Subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    second.Disconnect();                                                              // removed: not called this raise
    late = e.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });  // added: next raise
  });
  second = e.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
  // With first gone and second disconnected during the first raise, only late is left to receive
  // 2.
  first.Disconnect();
  calls.clear();
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
}

TEST(Event, ScopedConnectionAndConnectionOutlivingEvent) {
  auto e = std::make_unique<Event<>>();
  int n = 0;
  {
    ScopedConnection c = e->Subscribe([&] { ++n; });
    e->Raise();
  }
  e->Raise();
  EXPECT_EQ(n, 1);
  ScopedConnection dangling = e->Subscribe([&] { ++n; });
  // The event dies before its connection, which must notice this and report itself as
  // disconnected.
  e.reset();
  EXPECT_FALSE(dangling.connected());
  dangling.Disconnect();  // must not touch the dead event
}  // nor must its end

// A long-lived static event and a component that subscribes and never unsubscribes.
Event<int>& ScoreChanged() {
  static Event<int> e;
  return e;
}

class Listener final : public Component {
 public:
  int* seen = nullptr;
  void Start() override {
    Listen(ScoreChanged(), [this](int v) { *seen += v; });
  }
};

TEST_F(EventTest, ComponentHandlersDisconnectWhenDestroyed) {
  int seen = 0;
  GameObject* go = GameObject::Create("l");
  go->AddComponent<Listener>()->seen = &seen;
  // Start runs in this frame and subscribes; `seen` was set beforehand because the handler writes
  // through it.
  Step(1);
  ScoreChanged().Raise(2);
  EXPECT_EQ(seen, 2);
  Destroy(go);
  Step(1);
  ScoreChanged().Raise(5);
  EXPECT_EQ(seen, 2);
  // Shows that the handler was removed from the list, not merely skipped.
  EXPECT_TRUE(ScoreChanged().empty());
}

}  // namespace
}  // namespace slamvik
