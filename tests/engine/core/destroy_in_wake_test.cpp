// A component that destroys its own object while it wakes, outside a frame: the runtime must
// not free memory it is still walking (the address sanitizer build catches a use after free).

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;

class SelfRemover final : public Component {
 public:
  void Awake() override { Destroy(&gameObject()); }
};
class Bystander final : public Component {
 public:
  void Awake() override { ++woken; }
  static inline int woken = 0;
};

class DestroyInWake : public testing::RuntimeTest {};

TEST_F(DestroyInWake, WhenAddedOutsideAFrame) {
  GameObject* go = GameObject::Create("Doomed");
  Ref<GameObject> handle = go;
  go->AddComponent<SelfRemover>();
  EXPECT_FALSE(handle);
  Step();
}

TEST_F(DestroyInWake, WhileASceneLoadsOutsideAFrame) {
  Bystander::woken = 0;
  SceneManager::Register("DestroyInWakeScene", -1, [](Scene&) {
    GameObject::Create("Doomed")->AddComponent<SelfRemover>();
    GameObject::Create("Other")->AddComponent<Bystander>();
  });
  SceneManager::LoadScene("DestroyInWakeScene");
  EXPECT_EQ(Bystander::woken, 1);
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
  EXPECT_NE(GameObject::Find("Other"), nullptr);
}

}  // namespace
}  // namespace slamvik
