/*
 * Tests coroutines owned by a component: what each kind of wait holds for, and what ends a routine
 * early. Host offers one routine per wait and logs its progress, so a test starts a routine, steps
 * the runtime and reads the log. A routine runs inside StartRoutine up to its first wait, and
 * later parts run only as frames pass. Stopping, deactivation, destruction and exceptions are
 * checked through RoutineHandle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using Routines = testing::RuntimeTest;

class Host final : public Component {
 public:
  std::vector<std::string> log;

  Routine Seconds(float s) {
    log.push_back("begin");
    co_await WaitForSeconds{s};
    log.push_back("end");
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime{s};
    log.push_back("real");
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      log.push_back("frame" + std::to_string(Time::frameCount()));
    }
  }
  Routine Child() {
    log.push_back("child-start");
    co_await NextFrame{};
    log.push_back("child-end");
  }
  Routine Parent() {
    log.push_back("parent-start");
    co_await Child();
    log.push_back("parent-end");
  }
  Routine Until(bool* flag) {
    // The flag is read through the pointer on each check, so the caller's bool must outlive the
    // routine.
    co_await WaitUntil{[flag] { return *flag; }};
    log.push_back("until");
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate{};
    log.push_back("fixed");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    log.push_back("eof");
  }
};

// Returns the unscaled time a one-second wait took, or about maxSeconds if it did not finish.
float SecondsUntilEnd(Routines& t, Host* h, float scale, float maxSeconds) {
  Time::SetTimeScale(scale);
  h->StartRoutine(h->Seconds(1.0f));
  float elapsed = 0;
  // `back()` is valid even after the log was cleared, because StartRoutine has already logged
  // "begin".
  while (elapsed < maxSeconds && h->log.back() != "end") {
    t.runtime->Frame(0.01f);
    elapsed += 0.01f;
  }
  return elapsed;
}

TEST_F(Routines, RunAtOnceToFirstWait) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine(h->Seconds(0.5f));
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, ScaledSecondsFollowTimeScale) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  EXPECT_NEAR(SecondsUntilEnd(*this, h, 1.0f, 5), 1.0f, 0.02f);
  h->log.clear();
  // At half scale, one scaled second needs two real ones; the tolerance allows for two frames of
  // 0.01 s.
  EXPECT_NEAR(SecondsUntilEnd(*this, h, 0.5f, 5), 2.0f, 0.02f);
  h->log.clear();
  EXPECT_GE(SecondsUntilEnd(*this, h, 0.0f, 3), 3.0f);  // never ends while paused
  EXPECT_EQ(h->log.back(), "begin");
}

TEST_F(Routines, RealSecondsIgnoreTimeScale) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  Time::SetTimeScale(0);
  h->StartRoutine(h->Real(0.5f));
  StepSeconds(0.45f, 0.05f);
  EXPECT_TRUE(h->log.empty());
  // Brings real time to 0.55 s, past the 0.5 s wait, although scaled time has stood still.
  StepSeconds(0.1f, 0.05f);
  EXPECT_EQ(h->log, (std::vector<std::string>{"real"}));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  // Moves the frame count to 1, so the three waits resume in frames 2, 3 and 4.
  Step(1);
  h->StartRoutine(h->Frames(3));
  Step(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"frame2", "frame3", "frame4"}));
}

TEST_F(Routines, AwaitedChildRunsToItsEndFirst) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine(h->Parent());
  EXPECT_EQ(h->log, (std::vector<std::string>{"parent-start", "child-start"}));
  Step(1);
  // The parent goes on in the same frame in which its child ends; no extra frame is spent in
  // between.
  EXPECT_EQ(h->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(Routines, StopByHandleAllAndOnDeactivate) {
  GameObject* go = GameObject::Create("h");
  auto* h = go->AddComponent<Host>();
  RoutineHandle a = h->StartRoutine(h->Seconds(0.1f));
  h->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  RoutineHandle b = h->StartRoutine(h->Seconds(0.1f));
  RoutineHandle c = h->StartRoutine(h->Parent());
  // Deactivating the object stops its routines for good. The half second after reactivation would
  // otherwise let the 0.1 s wait log "end".
  go->SetActive(false);
  EXPECT_FALSE(b.IsRunning());
  EXPECT_FALSE(c.IsRunning());
  go->SetActive(true);
  StepSeconds(0.5f);
  for (auto& l : h->log) EXPECT_NE(l, "end");
  // Cannot start while inactive.
  go->SetActive(false);
  EXPECT_FALSE(h->StartRoutine(h->Seconds(0.1f)).IsRunning());
}

TEST_F(Routines, EndWhenOwnerDestroyed) {
  GameObject* go = GameObject::Create("h");
  auto* h = go->AddComponent<Host>();
  RoutineHandle r = h->StartRoutine(h->Frames(100));
  Destroy(go);
  // Checked before any Step, so the routine ends with the Destroy call; the frames below must not
  // resume it.
  EXPECT_FALSE(r.IsRunning());
  Step(3);
}

TEST_F(Routines, ConditionPhysicsStepAndEndOfFrameWaits) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  bool flag = false;
  h->StartRoutine(h->Until(&flag));
  Step(2);
  EXPECT_TRUE(h->log.empty());
  flag = true;
  Step(1);
  EXPECT_EQ(h->log, (std::vector<std::string>{"until"}));

  h->log.clear();
  Time::SetTimeScale(0);  // no physics step runs, so the wait holds
  h->StartRoutine(h->Fixed());
  Step(3);
  EXPECT_TRUE(h->log.empty());
  Time::SetTimeScale(1);
  // One frame as long as the fixed step lets a physics step run and releases the wait.
  Step(1, 0.02f);
  EXPECT_EQ(h->log, (std::vector<std::string>{"fixed"}));

  h->log.clear();
  h->StartRoutine(h->EndOfFrame());
  EXPECT_TRUE(h->log.empty());
  Step(1);
  EXPECT_EQ(h->log, (std::vector<std::string>{"eof"}));
}

TEST_F(Routines, StopFromInsideItselfEndsAtSuspend) {
  class SelfStopper final : public Component {
   public:
    int after = 0;
    Routine Run() {
      // Runs while the routine is still executing inside StartRoutine. Its frame cannot be torn
      // down there, so it carries on to the next co_await and ends at that point, leaving `after`
      // at 0.
      StopAllRoutines();
      co_await NextFrame{};
      ++after;
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
  RoutineHandle r = s->StartRoutine(s->Run());
  EXPECT_FALSE(r.IsRunning());
  Step(2);
  EXPECT_EQ(s->after, 0);
}

TEST_F(Routines, ExceptionEndsTheRoutineOnly) {
  class Thrower final : public Component {
   public:
    Routine Run() {
      co_await NextFrame{};
      // Thrown when the routine is resumed within a frame. It must end this routine without
      // escaping through Step.
      throw std::runtime_error("boom");
    }
  };
  Log::SetEchoToStderr(false);
  auto* t = GameObject::Create("t")->AddComponent<Thrower>();
  RoutineHandle r = t->StartRoutine(t->Run());
  Step(2);
  Log::SetEchoToStderr(true);
  EXPECT_FALSE(r.IsRunning());
}

}  // namespace
}  // namespace slamvik
