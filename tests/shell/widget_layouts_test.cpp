// Every layout of the interface widgets loads and builds, with each widget bound to its parts,
// and the widget gallery runs its first frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/shell/ui/magnetic_particle_controller.h"
#include "src/shell/ui/panel_opener.h"
#include "src/shell/ui/pickup_item_controller.h"
#include "src/shell/ui/wait_for_server.h"
#include "src/shell/ui/widget_gallery.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

class WidgetLayoutsTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    Resources::AddContentRoot(std::string(SLAMVIK_SOURCE_DIR) + "/content");
    ui::UiLayout::Forget();
    RegisterWidgetGalleryScene();
  }
  void TearDown() override {
    CanvasTest::TearDown();
    ui::UiLayout::Forget();
    Resources::ClearContentRoots();
  }
};

TEST_F(WidgetLayoutsTest, EveryWidgetLayoutLoadsAndBuilds) {
  for (const char* path :
       {"UI/Popups/Waiting", "UI/Popups/WaitForServer", "UI/Effects/MagneticParticle", "UI/Effects/WinLabel",
        "UI/Effects/XpLabel", "UI/Effects/PageDot", "UI/Effects/Bar", "UI/Debug/WidgetGallery"}) {
    GameObject* built = ui::UiLayout::Build(path, &canvas->transform());
    EXPECT_NE(built, nullptr) << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
  }
}

TEST_F(WidgetLayoutsTest, TheWidgetClipsLoadAndMoveTheirObject) {
  for (const char* name : {"PopupShow", "PopupHide", "XpMove", "WobbleHand", "DoAnimation", "EndGameShow"}) {
    auto clip = AnimationClip::Load(std::string("Animations/UI/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length, 0) << name;
    auto* go = GameObject::Create(name);
    clip->Sample(*go, clip->length * 0.5f);
    Transform& t = go->transform();
    EXPECT_TRUE(t.localScale() != Vector3(1, 1, 1) || t.localPosition() != Vector3(0, 0, 0) ||
                t.localEulerAngles() != Vector3(0, 0, 0))
        << name << " moves its object half way through";
  }
}

TEST_F(WidgetLayoutsTest, ThePickupCoinTemplateMakesACollectableCoin) {
  auto coinTemplate = Resources::LoadTemplate(PickupCoinTemplatePath);
  ASSERT_TRUE(coinTemplate);
  GameObject* coin = Instantiate(*coinTemplate);
  auto* pickup = coin->GetComponent<PickupItemController>();
  ASSERT_NE(pickup, nullptr);
  EXPECT_NE(pickup->rigidbody.get(), nullptr);
  EXPECT_NE(coin->GetComponent<SpriteRenderer>()->sprite(), nullptr) << "the Currency sheet's coin";
  EXPECT_TRUE(pickup->collected) << "the baked \"8bitCoin\"";
}

TEST_F(WidgetLayoutsTest, TheGalleryRunsWithItsServerWaitKept) {
  SceneManager::LoadScene(WidgetGallerySceneName);
  Step(120);
  ASSERT_TRUE(WaitForServer::HasCurrent()) << "placed with the scene";
  EXPECT_EQ(WaitForServer::Current()->gameObject().scene()->name(), SceneManager::KeptSceneName);
  GameObject* gallery = GameObject::Find("WidgetGallery");
  ASSERT_NE(gallery, nullptr);
  auto* ultra = ui::FindByPath(*gallery, "Pages/Tabs/Quality/Level3/Label")->GetComponent<ui::Text>();
  EXPECT_EQ(ultra->text(), "ULTRA");
  auto* magnet = ui::FindByPath(*gallery, "Pages/Rewards/Magnet")->GetComponent<MagneticParticleController>();
  EXPECT_EQ(magnet->poolObjs.size(), 10u);
  auto* count = ui::FindByPath(*gallery, "Pages/Counters/CountUp/Value")->GetComponent<ui::Text>();
  EXPECT_EQ(count->text(), "100") << "counted up in 1.5 s";
}

}  // namespace
}  // namespace slamvik::testing
