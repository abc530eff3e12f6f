/*
 * Checks two bases that give a component type a single instance. One makes its object on first
 * request, names it by the full type name and keeps it across scene loads; the other only finds a
 * component that already exists and leaves it in its scene. In the first, whichever component
 * wakes first becomes the instance, and a later copy removes its whole object.
 */
#include "src/shell/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class SampleService final : public Singleton<SampleService> {};
class SampleScreen final : public SimpleSingleton<SampleScreen> {};

namespace {

class SingletonTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SceneManager::Register("SingletonScene", -1, [](Scene&) {});
    SceneManager::LoadScene("SingletonScene");
  }
};

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedByTheFullTypeNameAndKeepsIt) {
  EXPECT_FALSE(SampleService::IsActive());
  SampleService* s = SampleService::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(SampleService::IsActive());
  EXPECT_EQ(s->gameObject().name(), "slamvik.testing.SampleService");
  EXPECT_EQ(s->gameObject().scene()->name(), SceneManager::KeptSceneName);
  EXPECT_EQ(SampleService::Instance(), s);
  SceneManager::LoadScene("SingletonScene");
  EXPECT_EQ(SampleService::Instance(), s);
  EXPECT_EQ(FindObjectsOfType<SampleService>().size(), 1u);
}

TEST_F(SingletonTest, ALaterCopyDestroysItsWholeObject) {
  SampleService* first = SampleService::Instance();
  // Held by a Ref, which turns empty when the copy's object is removed during AddComponent, so it
  // can still be tested afterwards.
  Ref<GameObject> copy = GameObject::Create("Copy");
  copy->AddComponent<SampleService>();
  EXPECT_FALSE(copy) << "a duplicate removes itself when it wakes";
  EXPECT_EQ(SampleService::Instance(), first);
}

TEST_F(SingletonTest, AComponentPlacedInASceneBecomesTheInstanceAtCreation) {
  GameObject* placed = GameObject::Create("Placed");
  auto* s = placed->AddComponent<SampleService>();
  EXPECT_TRUE(SampleService::IsActive());
  EXPECT_EQ(SampleService::Instance(), s);
}

TEST_F(SingletonTest, ADestroyedInstanceReadsAsEmptyAndIsMadeAgain) {
  SampleService* first = SampleService::Instance();
  Destroy(&first->gameObject());
  Step();
  // Asked before Instance, which would make a new service and so hide that the slot was empty.
  EXPECT_FALSE(SampleService::IsActive());
  EXPECT_NE(SampleService::Instance(), nullptr);
}

TEST_F(SingletonTest, SimpleSingletonOnlyFinds) {
  EXPECT_EQ(SampleScreen::Instance(), nullptr);
  // The request above must not have left a component behind, as it would with the other base.
  EXPECT_EQ(FindObjectsOfType<SampleScreen>().size(), 0u);
  auto* screen = GameObject::Create("Screen")->AddComponent<SampleScreen>();
  EXPECT_EQ(SampleScreen::Instance(), screen);
  EXPECT_NE(screen->gameObject().scene()->name(), SceneManager::KeptSceneName);
}

}  // namespace
}  // namespace slamvik::testing
