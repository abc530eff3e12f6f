/*
 * Pins down the order of stages in a frame and how many physics steps a frame runs. StageRecorder,
 * a runtime system, and Probe, a component, append to one shared Trace, so system hooks, component
 * hooks, routines and delayed calls can be compared as a single sequence. Later tests vary time
 * scale and step length, and add a system in the middle of a stage.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using Trace = std::vector<std::string>;

// Records the system stages of the frame.
class StageRecorder final : public RuntimeSystem {
 public:
  // The trace is borrowed, so it must stay alive while the system can still receive hooks.
  explicit StageRecorder(Trace* t) : t_(t) {}
  void OnInput() override { t_->push_back("input"); }
  void OnPhysicsStep(float) override { t_->push_back("world-step"); }
  void OnPhysicsContacts() override { t_->push_back("contacts"); }
  void OnTweens() override { t_->push_back("tweens"); }
  void OnDraw() override { t_->push_back("draw"); }
  void OnFrameEnd() override { t_->push_back("frame-end"); }

 private:
  Trace* t_;
};

class Probe final : public Component {
 public:
  // Assigned after AddComponent returns, which is early enough because the first hook that uses
  // it, Start, waits for a frame.
  Trace* t = nullptr;
  Probe() {
    RegisterCall("Delayed", [this] { t->push_back("delayed-call"); });
  }
  void Start() override { t->push_back("start"); }
  void FixedUpdate() override { t->push_back("fixed-update"); }
  void Update() override { t->push_back("update"); }
  void LateUpdate() override { t->push_back("late-update"); }
  void OnDestroy() override { t->push_back("destroy"); }
  Routine AfterStep() {
    co_await WaitForFixedUpdate{};
    t->push_back("routine-after-step");
  }
  Routine NextFrameWait() {
    co_await NextFrame{};
    t->push_back("routine-next-frame");
  }
  Routine EndWait() {
    co_await WaitForEndOfFrame{};
    t->push_back("routine-end-of-frame");
  }
};

using FrameOrder = testing::RuntimeTest;

TEST_F(FrameOrder, StagesRunInTheDocumentedOrder) {
  Trace t;
  runtime->AddSystem<StageRecorder>(&t);
  auto* p = GameObject::Create("p")->AddComponent<Probe>();
  p->t = &t;
  Step(1, 0.02f);  // starts the probe
  // Each routine runs at once to its first wait, so all three are parked before the traced frame
  // begins.
  p->StartRoutine(p->AfterStep());
  p->StartRoutine(p->NextFrameWait());
  p->StartRoutine(p->EndWait());
  p->Invoke("Delayed", 0);
  // The 0.01 s delay runs out within the 0.02 s frame, yet the component still gets its remaining
  // hooks, and OnDestroy comes after frame-end.
  Destroy(p, 0.01f);
  t.clear();
  Step(1, 0.02f);
  EXPECT_EQ(
      t, (Trace{"input", "fixed-update", "world-step", "contacts", "routine-after-step", "update", "routine-next-frame",
                "delayed-call", "tweens", "late-update", "draw", "routine-end-of-frame", "frame-end", "destroy"}));
}

TEST_F(FrameOrder, PhysicsStepsFollowScaledTime) {
  Trace t;
  runtime->AddSystem<StageRecorder>(&t);
  auto count = [&] { return std::count(t.begin(), t.end(), "world-step"); };
  StepSeconds(1.0f);  // 60 frames of 1/60 s
  // One second holds 50 steps of 0.02 s, however many frames it is cut into. Half scale gives 25.
  EXPECT_EQ(count(), 50);
  t.clear();
  Time::SetTimeScale(0.5f);
  StepSeconds(1.0f);
  EXPECT_EQ(count(), 25);
  t.clear();
  Time::SetTimeScale(0.0f);
  StepSeconds(1.0f);
  EXPECT_EQ(count(), 0);
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(0.01f);
  t.clear();
  // A single long frame catches up with several steps: 0.05 / 0.01 = 5.
  Step(1, 0.05f);
  EXPECT_EQ(count(), 5);
}

TEST_F(FrameOrder, DeltaTimeInsideAStepIsTheFixedStep) {
  class StepClock final : public Component {
   public:
    // Starts at a value no step can give, so the check also fails if FixedUpdate was not called.
    float seen = -1;
    void FixedUpdate() override { seen = Time::deltaTime(); }
  };
  auto* c = GameObject::Create("c")->AddComponent<StepClock>();
  Step(3, 0.05f);
  EXPECT_FLOAT_EQ(c->seen, 0.02f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}

// A service made on first use from inside another system's hook (an HTTP answer that plays a
// sound) must not break the walk over the systems; it joins from the next stage.
TEST_F(FrameOrder, SystemAddedDuringAStageJoinsFromTheNextStage) {
  Trace t;
  class Spawner final : public RuntimeSystem {
   public:
    explicit Spawner(Trace* t) : t_(t) {}
    void OnInput() override {
      // The insert grows the system list while it is being walked.
      if (!Runtime::Current().GetSystem<StageRecorder>()) Runtime::Current().AddSystem<StageRecorder>(t_);
    }

   private:
    Trace* t_;
  };
  runtime->AddSystem<Spawner>(&t);
  // A frame of 0.001 s is too short for a physics step, so there are no physics stages. The
  // recorder misses the input stage that added it and hears the rest.
  Step(1, 0.001f);
  EXPECT_EQ(t, (Trace{"tweens", "draw", "frame-end"}));
}

}  // namespace
}  // namespace slamvik
