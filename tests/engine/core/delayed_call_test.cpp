/*
 * Exercises calls scheduled by name on a component: one-shot, repeating, cancelled and unknown.
 * Caller registers two names that bump counters, and the tests step the fixture's runtime and
 * compare the counters with the scaled time that has passed.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using DelayedCallTest = testing::RuntimeTest;

class Caller final : public Component {
 public:
  int finishes = 0, ticks = 0;
  Caller() {
    // Invoke finds a call by this string, so a name has to be registered before it can be
    // scheduled.
    RegisterCall("FinishGame", [this] { ++finishes; });
    RegisterCall("Tick", [this] { ++ticks; });
  }
};

TEST_F(DelayedCallTest, OnceAfterDelayInScaledTime) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("FinishGame", 3.0f);
  EXPECT_TRUE(c->IsInvoking("FinishGame"));
  StepSeconds(2.9f);
  EXPECT_EQ(c->finishes, 0);
  // At scale 0 the five seconds add nothing to the 2.9 already counted. The later 0.2 brings the
  // total to 3.1, past the delay of 3.
  Time::SetTimeScale(0);
  StepSeconds(5.0f);
  EXPECT_EQ(c->finishes, 0);
  Time::SetTimeScale(1);
  StepSeconds(0.2f);
  EXPECT_EQ(c->finishes, 1);
  EXPECT_FALSE(c->IsInvoking("FinishGame"));
  StepSeconds(4.0f);
  EXPECT_EQ(c->finishes, 1);
}

TEST_F(DelayedCallTest, RepeatingWithFirstDelayAndPeriod) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->InvokeRepeating("Tick", 1.0f, 0.5f);
  StepSeconds(0.99f, 0.01f);
  EXPECT_EQ(c->ticks, 0);
  StepSeconds(1.02f, 0.01f);  // t = 2.01: calls at 1.0, 1.5, 2.0
  EXPECT_EQ(c->ticks, 3);
}

TEST_F(DelayedCallTest, CancelOneOrAllAndDestroyCancels) {
  GameObject* go = GameObject::Create("c");
  auto* c = go->AddComponent<Caller>();
  c->Invoke("FinishGame", 1.0f);
  c->InvokeRepeating("Tick", 0.1f, 0.1f);
  c->CancelInvoke("FinishGame");
  EXPECT_FALSE(c->IsInvoking("FinishGame"));
  // Without a name, IsInvoking asks about any pending call, and Tick is still scheduled.
  EXPECT_TRUE(c->IsInvoking());
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking());
  c->Invoke("FinishGame", 0.1f);
  // The call is still pending when its owner goes, so stepping on would run a lambda holding a
  // dead `this`.
  Destroy(go);
  Step(30);  // nothing left to call into
}

TEST_F(DelayedCallTest, UnknownNameIsLoggedNotScheduled) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  int errors = 0;
  // Adds one for each message at Error level, so exactly one error must be logged.
  auto conn = Log::OnMessage().Subscribe([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
  Log::SetEchoToStderr(false);
  c->Invoke("NoSuchCall", 0.1f);
  Log::SetEchoToStderr(true);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(c->IsInvoking());
  conn.Disconnect();
}

}  // namespace
}  // namespace slamvik
