/*
 * Covers the life of objects and components: waking, enabling, starting, updating, pausing,
 * quitting and destruction. Recorder writes each hook as "id:hook" into a shared log, and most
 * tests compare that log with an exact sequence, clearing it between phases. Steps matter here,
 * because Awake and OnEnable run inside the call that adds or activates, while Start and the frame
 * hooks wait for the runtime to step. Small local components trigger the harder cases from within
 * their own hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;
using Log = std::vector<std::string>;

// Records every hook it receives into a shared log.
class Recorder : public Component {
 public:
  // The log is borrowed and shared by several recorders; the id prefix tells their entries apart.
  explicit Recorder(Log* log, std::string id = "r") : log_(log), id_(std::move(id)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 protected:
  void Add(const char* hook) { log_->push_back(id_ + ":" + hook); }
  Log* log_;
  std::string id_;
};

class Early final : public Recorder {
 public:
  // Lower values run first, so these come ahead of plain recorders however late they are added.
  static constexpr int ExecutionOrder = -100;
  using Recorder::Recorder;
};

class UpdateOnly final : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// The log outlives the runtime, which still disables components at teardown.
class Lifecycle : public testing::RuntimeTest {
 public:
  Log log;
};

TEST_F(Lifecycle, HooksRunInOrderAndStartPrecedesFirstFrame) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(&log);
  EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable"}));
  log.clear();
  Step(1, 0.02f);  // exactly one physics step, but Start comes first only in the next frame
  EXPECT_EQ(log, (Log{"r:Start", "r:Update", "r:LateUpdate"}));
  log.clear();
  Step(1, 0.02f);
  EXPECT_EQ(log, (Log{"r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

TEST_F(Lifecycle, StartWaitsForFirstEnable) {
  GameObject* go = GameObject::Create("a");
  // Disabled in Awake: OnEnable and Start wait.
  class DisablesItself final : public Recorder {
   public:
    using Recorder::Recorder;
    void Awake() override {
      Add("Awake");
      // Awake still completes, but OnEnable and Start are held back until the first
      // SetEnabled(true).
      SetEnabled(false);
    }
  };
  auto* c = go->AddComponent<DisablesItself>(&log);
  Step(3);
  EXPECT_EQ(log, (Log{"r:Awake"}));
  c->SetEnabled(true);
  Step(1);
  EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentDefersAwakeUntilActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  // The child is active itself, but its parent is not, so nothing on it wakes yet.
  GameObject* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Recorder>(&log);
  Step(2);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  // No Step since SetActive, so waking happens inside that call. The same holds for OnDisable
  // below.
  EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(log.back(), "r:OnDisable");
  log.clear();
  Step(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadEmpty) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  parent->AddComponent<Recorder>(&log, "p");
  child->AddComponent<Recorder>(&log, "c");
  Step(1);
  // Ref is a handle that turns empty once its target is destroyed, so it can be tested where a raw
  // pointer could not.
  Ref<GameObject> parentRef = parent;
  Ref<Recorder> childRec = child->GetComponent<Recorder>();

  // Destroyed during Update: this frame still runs its later hooks.
  class Destroyer final : public Component {
   public:
    GameObject* target = nullptr;
    void Update() override { Destroy(target); }
  };
  GameObject::Create("d")->AddComponent<Destroyer>()->target = parent;
  // The parent's and child's later hooks still run in this frame; both are gone by the time Step
  // returns.
  Step(1);  // Destroyer starts this frame and destroys in its first Update
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRec);
  // OnDisable for both, then OnDestroy children first.
  std::vector<std::string> tail(log.end() - 4, log.end());
  // Disabling goes from parent to child, destruction from child to parent, so a parent outlives
  // its children's OnDestroy.
  EXPECT_EQ(tail, (Log{"p:OnDisable", "c:OnDisable", "c:OnDestroy", "p:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithDelayCountsScaledTime) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref = go;
  Destroy(go, 1.0f);
  Time::SetTimeScale(0.5f);
  // At half scale 1.5 s counts as 0.75. The further 0.6 s adds 0.3, making 1.05, past the delay of
  // 1.
  StepSeconds(1.5f);
  EXPECT_TRUE(ref);  // only 0.75 scaled seconds
  StepSeconds(0.6f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ExecutionOrderThenCreationOrder) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>(&log, "late1");
  // Added second but updated first because of its order of -100; the two plain recorders, equal in
  // order, keep the order they were added in.
  a->AddComponent<Early>(&log, "early");
  a->AddComponent<Recorder>(&log, "late2");
  log.clear();
  Step(1);
  Log updates;
  // The colon in the suffix matters: "early:LateUpdate" also ends in "Update" but not in
  // ":Update".
  for (auto& l : log)
    if (l.ends_with(":Update")) updates.push_back(l);
  EXPECT_EQ(updates, (Log{"early:Update", "late1:Update", "late2:Update"}));
}

TEST_F(Lifecycle, InstantiateWakesTheWholeHierarchyAfterBuildInExecutionOrder) {
  // The builder only assembles the hierarchy. Waking is held back until it returns, which is why
  // "built" is logged before any Awake.
  Template t("Thing", [&](GameObject& root) {
    root.AddComponent<Recorder>(&log, "root");
    GameObject* kid = GameObject::Create("Kid", &root.transform());
    kid->AddComponent<Early>(&log, "kid");
    log.push_back("built");
  });
  GameObject* go = Instantiate(t, Vector3(1, 2, 0), Quaternion::identity());
  EXPECT_EQ(go->name(), "Thing(Clone)");
  EXPECT_EQ(go->transform().position(), Vector3(1, 2, 0));
  // The kid wakes before its root, because execution order (-100) decides here rather than depth
  // in the hierarchy.
  EXPECT_EQ(log, (Log{"built", "kid:Awake", "kid:OnEnable", "root:Awake", "root:OnEnable"}));
  EXPECT_NE(go->transform().Find("Kid"), nullptr);
}

TEST_F(Lifecycle, AddingComponentDuringAwakeWorks) {
  class Adder final : public Component {
   public:
    UpdateOnly* added = nullptr;
    // Adds to the object while its own components are being woken, so the runtime must cope with
    // the list growing.
    void Awake() override { added = gameObject().AddComponent<UpdateOnly>(); }
  };
  auto* adder = GameObject::Create("a")->AddComponent<Adder>();
  ASSERT_NE(adder->added, nullptr);
  Step(3);
  // Three frames give three updates, so the component added during Awake misses none.
  EXPECT_EQ(adder->added->updates, 3);
}

TEST_F(Lifecycle, LookupsByTypeNameTagAndPath) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", &root->transform());
  GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
  leaf->SetTag("Ball");
  auto* u = leaf->AddComponent<UpdateOnly>();
  EXPECT_EQ(root->GetComponentInChildren<UpdateOnly>(), u);
  // The upward search begins with the object itself, since the component sits on the leaf.
  EXPECT_EQ(leaf->GetComponentInParent<UpdateOnly>(), u);
  EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
  EXPECT_EQ(GameObject::FindWithTag("Ball"), leaf);
  EXPECT_EQ(FindObjectOfType<UpdateOnly>(), u);
  // The leaf stays active itself but is hidden by its parent. Searches now skip it unless passed
  // true to include inactive objects.
  mid->SetActive(false);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<UpdateOnly>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<UpdateOnly>(true), u);
  EXPECT_EQ(FindObjectOfType<UpdateOnly>(), nullptr);
  EXPECT_EQ(FindObjectOfType<UpdateOnly>(true), u);
  // Unlike GameObject::Find, a path lookup through the transform still reaches inactive objects;
  // Mid is inactive here.
  EXPECT_EQ(root->transform().Find("Mid/Leaf"), &leaf->transform());
}

TEST_F(Lifecycle, DestroyImmediateDuringUpdateIsSafe) {
  class KillsOthers final : public Component {
   public:
    std::vector<GameObject*> victims;
    void Update() override {
      // The victims were created after the killer and would update later in this same walk, so the
      // runtime has to drop them while it iterates.
      for (GameObject* v : victims) DestroyImmediate(v);
      // The pointers dangle after the loop, and the next frame's Update would use them again.
      victims.clear();
    }
  };
  auto* killer = GameObject::Create("k")->AddComponent<KillsOthers>();
  std::vector<Ref<UpdateOnly>> counters;
  for (int i = 0; i < 5; ++i) {
    GameObject* v = GameObject::Create("v");
    counters.emplace_back(v->AddComponent<UpdateOnly>());
    killer->victims.push_back(v);
  }
  Step(3);
  for (auto& c : counters) EXPECT_FALSE(c);
}

TEST_F(Lifecycle, PauseAndFocusReachComponents) {
  class Watcher final : public Component {
   public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  };
  auto* w = GameObject::Create("w")->AddComponent<Watcher>();
  Application::SetFocus(false);
  Application::SetPaused(true);
  Application::SetPaused(false);
  Application::SetFocus(true);
  // Each call reaches the component at once, without a Step, and in the order of the calls.
  EXPECT_EQ(w->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

// Quitting reaches every awake component, kept ones too, before any is destroyed; one never
// woken (on an object never active) hears nothing.
TEST_F(Lifecycle, ShutdownTellsAwakeComponentsOfTheQuitBeforeDestroyingThem) {
  struct Journal {
    std::vector<std::string> seen;
  };
  class Quitter final : public Component {
   public:
    Journal* journal = nullptr;
    std::string id;
    void OnApplicationQuit() override { journal->seen.push_back(id + " quit"); }
    void OnDestroy() override { journal->seen.push_back(id + " destroyed"); }
  };
  Journal journal;
  auto make = [&](const char* id, bool active) {
    GameObject* go = GameObject::Create(id);
    // Has to come before AddComponent, which would wake the component on an active object.
    if (!active) go->SetActive(false);
    auto* q = go->AddComponent<Quitter>();
    q->journal = &journal;
    q->id = id;
    return go;
  };
  make("scene", true);
  DontDestroyOnLoad(make("kept", true));
  make("asleep", false);
  runtime->Shutdown();
  // Two awake components give a quit and a destroyed entry each. The sleeping one adds neither, as
  // it was not woken.
  ASSERT_EQ(journal.seen.size(), 4u);
  // The two may quit in either order, so the check counts both within the first two entries
  // instead of comparing positions.
  EXPECT_EQ(std::count(journal.seen.begin(), journal.seen.begin() + 2, std::string("scene quit")) +
                std::count(journal.seen.begin(), journal.seen.begin() + 2, std::string("kept quit")),
            2)
      << ::testing::PrintToString(journal.seen);
  EXPECT_EQ(std::count(journal.seen.begin(), journal.seen.end(), std::string("asleep quit")), 0);
}

}  // namespace
}  // namespace slamvik
