/*
 * Pins how a component type keeps a single instance, with small sample types for three kinds: a
 * service made on first request and kept across scene loads, a scene instance that is only found,
 * and one made on demand in the active scene. Waking claims the type's slot, and a later copy that
 * fails the claim removes its whole object. Destruction empties the slot, so the next request
 * finds nothing or makes a new instance, depending on the kind. A type with its own hooks has to
 * claim first in Awake and release in OnDestroy.
 */
#include "src/shell/single_instance.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class SampleService final : public SingleInstance<SampleService, InstanceKind::Service> {};
class SampleScreen final : public SingleInstance<SampleScreen> {};
// A service that loads what it serves as it wakes, as the sprite catalogue does.
class SampleLoadingService final : public SingleInstance<SampleLoadingService, InstanceKind::Service> {
 public:
  void Awake() override {
    // A refused copy is already being removed, so it has to return before it loads anything or
    // changes shared state.
    if (!ClaimInstance()) return;
    loaded = true;
  }
  bool loaded = false;
};
class SampleReceiver final : public SingleInstance<SampleReceiver, InstanceKind::SceneOnDemand> {
 public:
  // Replaces the default object name, which is the full type name with dots between its parts.
  static std::string InstanceObjectName() { return "Receiver"; }
};
// One with hooks of its own, as most are: it claims first and releases on destruction.
class SamplePopup final : public SingleInstance<SamplePopup> {
 public:
  void Awake() override {
    if (!ClaimInstance()) return;
    ++wakes;
  }
  void OnDestroy() override {
    // The release comes before the read, so that the test can see the slot empty while the
    // component is still being destroyed.
    ReleaseInstance();
    seenWhileDestroyed = Current();
  }
  static inline int wakes = 0;
  static inline SamplePopup* seenWhileDestroyed = nullptr;
};

namespace {

class SingleInstanceTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SceneManager::Register("SingleInstanceScene", -1, [](Scene&) {});
    SceneManager::LoadScene("SingleInstanceScene");
    SamplePopup::wakes = 0;
  }
};

TEST_F(SingleInstanceTest, AServiceIsMadeOnFirstUseNamedByItsFullTypeNameAndKept) {
  EXPECT_FALSE(SampleService::HasCurrent());
  SampleService* s = SampleService::Current();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(SampleService::HasCurrent());
  EXPECT_EQ(s->gameObject().name(), "slamvik.testing.SampleService");
  EXPECT_EQ(s->gameObject().scene()->name(), SceneManager::KeptSceneName);
  EXPECT_EQ(SampleService::Current(), s);
  // Loading the scene again drops its objects. The service lives in the kept scene, so the same
  // pointer must come back, and the count of one shows that no second was made.
  SceneManager::LoadScene("SingleInstanceScene");
  EXPECT_EQ(SampleService::Current(), s);
  EXPECT_EQ(FindObjectsOfType<SampleService>().size(), 1u);
}

// Asked for first while a scene is being built (a court's pictures), the service is awake
// before it is used, not asleep with the scene's objects until the build ends.
TEST_F(SingleInstanceTest, AServiceFirstAskedForDuringASceneBuildIsAwakeAtOnce) {
  bool loadedWhenAsked = false;
  SceneManager::Register("BuildingScene", -1,
                         [&](Scene&) { loadedWhenAsked = SampleLoadingService::Current()->loaded; });
  // The builder runs inside this call, so the flag it captures by reference is set by the time the
  // call returns.
  SceneManager::LoadScene("BuildingScene");
  EXPECT_TRUE(loadedWhenAsked);
  EXPECT_EQ(SampleLoadingService::Current()->gameObject().scene()->name(), SceneManager::KeptSceneName);
}

TEST_F(SingleInstanceTest, AServicePlacedInASceneIsTheInstanceAndIsKept) {
  auto* placed = GameObject::Create("Placed")->AddComponent<SampleService>();
  EXPECT_EQ(SampleService::Current(), placed);
  EXPECT_EQ(placed->gameObject().scene()->name(), SceneManager::KeptSceneName);
}

TEST_F(SingleInstanceTest, ADestroyedServiceReadsAsAbsentAndIsMadeAgain) {
  SampleService* first = SampleService::Current();
  Destroy(&first->gameObject());
  Step();
  // This has to be asked before Current, which would make a new service and hide that the old one
  // was gone.
  EXPECT_FALSE(SampleService::HasCurrent());
  EXPECT_NE(SampleService::Current(), nullptr);
}

TEST_F(SingleInstanceTest, ASceneInstanceIsOnlyEverTheOneThatWoke) {
  EXPECT_EQ(SampleScreen::Current(), nullptr);
  EXPECT_EQ(FindObjectsOfType<SampleScreen>().size(), 0u) << "asking makes none";
  auto* screen = GameObject::Create("Screen")->AddComponent<SampleScreen>();
  EXPECT_EQ(SampleScreen::Current(), screen);
  EXPECT_NE(screen->gameObject().scene()->name(), SceneManager::KeptSceneName);
  SceneManager::LoadScene("SingleInstanceScene");
  EXPECT_EQ(SampleScreen::Current(), nullptr) << "it went with its scene";
}

TEST_F(SingleInstanceTest, AnOnDemandInstanceIsMadeInTheActiveSceneUnderItsOwnName) {
  SampleReceiver* made = SampleReceiver::Current();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "Receiver");
  EXPECT_EQ(made->gameObject().scene()->name(), "SingleInstanceScene");
  EXPECT_EQ(SampleReceiver::Current(), made);
}

// Every kind: a later copy removes its whole object as it wakes and the first one stays.
template <class T>
void ExpectALaterCopyRemovesItself(T* first) {
  // The Ref reads as empty once its object is gone, where a plain pointer would dangle. There is
  // no Step before the check: the copy is removed within AddComponent, as it wakes.
  Ref<GameObject> copy = GameObject::Create("Copy");
  copy->AddComponent<T>();
  EXPECT_FALSE(copy) << "a duplicate removes its object when it wakes";
  EXPECT_EQ(T::Current(), first);
}

TEST_F(SingleInstanceTest, ALaterCopyOfAnyKindRemovesItsWholeObject) {
  ExpectALaterCopyRemovesItself(SampleService::Current());
  ExpectALaterCopyRemovesItself(GameObject::Create("Screen")->AddComponent<SampleScreen>());
  ExpectALaterCopyRemovesItself(SampleReceiver::Current());
}

TEST_F(SingleInstanceTest, OwnHooksClaimFirstAndTheSlotIsEmptyDuringTheirOwnDestruction) {
  auto* popup = GameObject::Create("Popup")->AddComponent<SamplePopup>();
  GameObject::Create("Copy")->AddComponent<SamplePopup>();
  EXPECT_EQ(SamplePopup::wakes, 1) << "the copy's Awake stops at the claim";
  // Set to a real pointer first, so that the null found later can only have been written by
  // OnDestroy.
  SamplePopup::seenWhileDestroyed = popup;
  Destroy(&popup->gameObject());
  Step();
  EXPECT_EQ(SamplePopup::seenWhileDestroyed, nullptr);
  EXPECT_EQ(SamplePopup::Current(), nullptr);
}

}  // namespace
}  // namespace slamvik::testing
