/*
 * Exercises scene registration, loading, waking and unloading. SetUp registers three scenes with
 * builder callbacks; two of them create components that append to the fixture's log when they
 * wake, so the order of its entries shows the order of waking. The tests load scenes by index or
 * name, step frames where the work is deferred, and then check which scenes and objects are left.
 */
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;

// Builders set log and id after AddComponent returns, which works because Awake is held back until
// the scene's wake batch. An Awake run inside AddComponent would find a null log and record
// nothing.
class Marker final : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string id;
  void Awake() override {
    if (log) log->push_back(id);
  }
};

class Service final : public Component {
 public:
  // Lower values wake earlier, so this component wakes before a Marker, which sets no order, even
  // when it is created after it.
  static constexpr int ExecutionOrder = -1000;
  std::vector<std::string>* log = nullptr;
  void Awake() override {
    if (log) log->push_back("service");
  }
};

class SceneTest : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    testing::RuntimeTest::SetUp();
    // The 0 is the build index that LoadScene(0) looks up. Panel is created before Holder on
    // purpose: creation order alone would log menu-panel first.
    SceneManager::Register("TestMenu", 0, [this](Scene&) {
      auto* m = GameObject::Create("Panel")->AddComponent<Marker>();
      m->log = &log;
      m->id = "menu-panel";
      GameObject::Create("Holder")->AddComponent<Service>()->log = &log;
    });
    SceneManager::Register("TestMatch", 1, [this](Scene&) {
      auto* m = GameObject::Create("Controller")->AddComponent<Marker>();
      m->log = &log;
      m->id = "match";
    });
    // Registered with -1 in place of a build index; the tests load this scene by name.
    SceneManager::Register("TestCourt", -1, [](Scene&) { GameObject::Create("Floor"); });
  }
  // Components keep a pointer to this vector, so it has to outlive the objects the builders
  // create.
  std::vector<std::string> log;
};

TEST_F(SceneTest, SingleLoadWakesTheSceneInExecutionOrder) {
  std::vector<std::string> loaded;
  auto c = SceneManager::sceneLoaded().Subscribe([&](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
  // Called outside a frame, LoadScene finishes before it returns, so the checks need no Step.
  SceneManager::LoadScene(0);
  EXPECT_EQ(log, (std::vector<std::string>{"service", "menu-panel"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMenu");
  EXPECT_EQ(loaded, (std::vector<std::string>{"TestMenu"}));
  EXPECT_NE(GameObject::Find("Panel"), nullptr);
}

TEST_F(SceneTest, AnAddedBuildStepRunsAfterTheBuilderAndWakesWithTheScene) {
  // The step runs when Controller is already a root object but nothing has woken yet, so filling
  // in log and id here is still in time.
  ASSERT_TRUE(SceneManager::AddBuildStep("TestMatch", [this](Scene& scene) {
    EXPECT_EQ(scene.GetRootGameObjects().size(), 1u) << "the scene's own objects come first";
    auto* m = GameObject::Create("Tool")->AddComponent<Marker>();
    m->log = &log;
    m->id = "tool";
    EXPECT_EQ(m->gameObject().scene(), &scene);
  }));
  SceneManager::LoadScene("TestMatch");
  EXPECT_EQ(log, (std::vector<std::string>{"match", "tool"}));
  EXPECT_FALSE(SceneManager::AddBuildStep("NoSuchScene", [](Scene&) {}));
}

TEST_F(SceneTest, SingleLoadUnloadsOthersButKeepsKeptObjects) {
  SceneManager::LoadScene("TestMenu");
  GameObject* kept = GameObject::Find("Holder");
  // Moves Holder out of TestMenu into the kept scene, so the single load below destroys Panel and
  // leaves Holder alone.
  DontDestroyOnLoad(kept);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> panel = GameObject::Find("Panel");
  SceneManager::LoadScene("TestMatch");
  EXPECT_FALSE(panel);
  EXPECT_EQ(GameObject::Find("Holder"), kept);
  EXPECT_EQ(kept->scene()->name(), SceneManager::KeptSceneName);
  // The kept scene still holds Holder but is not counted, hence 1 and not 2.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// An object made while a scene is being built and kept across loads at once is no longer in
// that scene's wake batch: it wakes as it moves, once.
TEST_F(SceneTest, AnObjectKeptWhileItsSceneIsBuiltWakesAsItMoves) {
  std::vector<std::string> log;
  SceneManager::Register("BuildsAKeptObject", -1, [&log](Scene&) {
    GameObject* go = GameObject::Create("KeptDuringBuild");
    auto* early = go->AddComponent<Marker>();
    early->log = &log;
    early->id = "early";
    // The log and id must be set before this call, because it wakes the object at once. The check
    // inside the builder shows the wake came with the move; the one after the load shows that it
    // did not happen again.
    DontDestroyOnLoad(go);
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
  });
  SceneManager::LoadScene("BuildsAKeptObject");
  EXPECT_EQ(log, (std::vector<std::string>{"early"})) << "woke once";
  EXPECT_TRUE(GameObject::Find("KeptDuringBuild")->activeInHierarchy());
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  SceneManager::LoadScene("TestMenu");
  auto op = SceneManager::LoadSceneAsync("TestMatch", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  // Holds the load at 0.9 however many frames pass. Until it is released the scene is not built,
  // so looking it up by name gives null.
  op->allowSceneActivation = false;
  Step(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("TestMatch"), nullptr);
  op->allowSceneActivation = true;
  Step(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(SceneManager::GetSceneByName("TestMatch"), nullptr);
  EXPECT_NE(SceneManager::GetSceneByName("TestMenu"), nullptr);
  // The additive load leaves TestMenu in place beside TestMatch, which makes two.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
}

// A host that gives up while its loads wait at 0.9 cancels them, or a later load (the menu)
// would wait behind them for ever.
TEST_F(SceneTest, ACancelledHeldLoadNeverBuildsAndStopsHoldingLaterLoads) {
  SceneManager::LoadScene("TestMenu");
  auto held = SceneManager::LoadSceneAsync("TestMatch", LoadSceneMode::Additive);
  held->allowSceneActivation = false;
  Step(4);
  // Nothing holds this load itself, but loads finish in the order they were asked for, so it waits
  // for the one in front.
  auto behind = SceneManager::LoadSceneAsync("TestCourt", LoadSceneMode::Additive);
  Step(6);
  EXPECT_FALSE(behind->isDone()) << "held behind the first";
  int completions = 0;
  auto c = held->completed().Subscribe([&] { ++completions; });
  // Cancelling takes the load out of the queue, and one frame is then enough for the next to
  // finish. A cancelled load counts as neither done nor completed.
  held->Cancel();
  Step(1);
  EXPECT_TRUE(held->isCancelled());
  EXPECT_FALSE(held->isDone());
  EXPECT_TRUE(behind->isDone());
  // Allowing activation after the cancel must not bring the load back.
  held->allowSceneActivation = true;
  Step(3);
  EXPECT_EQ(SceneManager::GetSceneByName("TestMatch"), nullptr);
  EXPECT_EQ(completions, 0);
  behind->Cancel();  // done already: nothing
  EXPECT_FALSE(behind->isCancelled());
}

TEST_F(SceneTest, LoadInsideAFrameHappensAtItsEnd) {
  SceneManager::LoadScene("TestMenu");
  class Loader final : public Component {
   public:
    bool sawOld = false;
    void Update() override {
      // Inside a frame the load is put off to the frame's end, so Panel can still be found on the
      // next line.
      SceneManager::LoadScene("TestMatch");
      sawOld = GameObject::Find("Panel") != nullptr;
      SetEnabled(false);
    }
  };
  GameObject* g = GameObject::Create("loader");
  // The loader has to survive the load it asks for, or reading l->sawOld afterwards would touch a
  // destroyed component.
  DontDestroyOnLoad(g);
  auto* l = g->AddComponent<Loader>();
  Step(1);
  EXPECT_TRUE(l->sawOld);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMatch");
}

TEST_F(SceneTest, AdditiveUnloadAndUnknownNames) {
  SceneManager::LoadScene("TestMatch");
  SceneManager::LoadScene("TestCourt", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMatch");
  auto op = SceneManager::UnloadSceneAsync("TestCourt");
  ASSERT_TRUE(op);
  // The unload is only requested here; the object goes and the operation completes during the next
  // frame.
  EXPECT_FALSE(op->isDone());
  Step(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(GameObject::Find("Floor"), nullptr);
  // Echo is off while unknown names are tried and goes back on afterwards for later tests. Both
  // failed loads leave the active scene as it was.
  Log::SetEchoToStderr(false);
  SceneManager::LoadScene("Nope");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
  Log::SetEchoToStderr(true);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestMatch");
}

}  // namespace
}  // namespace slamvik
