// The scene flow's layout files (content/UI/Shell, content/UI/Hosts) build, and their parts
// are bound by name.

#include "src/shell/scene_flow_layouts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/ui_layout.h"
#include "src/shell/host_screen_builder.h"
#include "src/shell/load_game.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/scene_transition_controller.h"
#include "tests/shell/scene_flow_fixture.h"

namespace slamvik::testing {
namespace {

using SceneFlowLayoutsTest = SceneFlowTest;

TEST_F(SceneFlowLayoutsTest, EveryLayoutOfTheSceneFlowBuilds) {
  // The component types named in the layout files must be registered before the first Build.
  RegisterSceneFlowLayoutTypes();
  int checked = 0;
  for (const char* group : {"Shell", "Hosts"}) {
    auto folder = std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content" / "UI" / group;
    // Walks the folders and not a fixed list, so a newly added layout is covered without touching
    // the test. The extension is dropped because Build takes the path without it.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::string path = std::string("UI/") + group + "/" + entry.path().stem().string();
      SCOPED_TRACE(path);
      GameObject* built = ui::UiLayout::Build(path);
      EXPECT_NE(built, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
      // Destroyed at once, so one layout's objects are gone before the next is built.
      if (built) DestroyImmediate(built);
      ++checked;
    }
  }
  // Guards against passing on empty folders, where the loop would check nothing.
  EXPECT_GE(checked, 4);  // the search and rematch screens are checked by their own tests
}

TEST_F(SceneFlowLayoutsTest, TheOverlaysPartsAreBoundByName) {
  MainSceneLoader* overlay = BuildSceneTransition();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->slider->gameObject().name(), "Slider");
  EXPECT_EQ(overlay->slider->type(), ui::Image::Type::Filled);
  EXPECT_EQ(overlay->slider->fillMethod(), ui::Image::FillMethod::Horizontal);
  ASSERT_TRUE(overlay->slider->sprite());
  EXPECT_EQ(overlay->logo->name(), "Logo");
  EXPECT_EQ(overlay->loadingLabel->gameObject().name(), "LoadingLabel");
  EXPECT_EQ(overlay->statusLabel->textComponent->gameObject().name(), "StatusLabel");
  // An empty culling mask means this camera draws no layer of the scene behind the overlay.
  EXPECT_EQ(overlay->canvasCamera->GetComponent<Camera>()->cullingMask(), 0u);
  overlay->SetStatusLabel("Loading Shoot-out");
  // The first step shows the bare text. The dots are then added over time, so 1.05 s brings
  // exactly one.
  Step();
  EXPECT_EQ(overlay->statusLabel->textComponent->text(), "Loading Shoot-out");
  StepSeconds(1.05f);
  EXPECT_EQ(overlay->statusLabel->textComponent->text(), "Loading Shoot-out.") << "a dot a second";

  HostScreen host = BuildHostScreen(PlayoffSeriesSceneName);
  ASSERT_TRUE(host.camera && host.canvas && host.status);
  EXPECT_EQ(host.status->text(), "Next game of the series");
}

TEST_F(SceneFlowLayoutsTest, TheFadeOverlayShowsAndHidesByItsTriggers) {
  RegisterSceneFlowLayoutTypes();
  GameObject* fade = ui::UiLayout::Build(SceneFadeLayout);
  ASSERT_NE(fade, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  auto* controller = fade->GetComponent<SceneTransitionController>();
  EXPECT_EQ(SceneTransitionController::Current(), controller);
  GameObject* fill = ui::FindByPath(*fade, "Fill");
  Step(3);
  EXPECT_FALSE(fill->activeSelf());
  controller->FadeIn();
  // The flag changes in the call itself, while the fill object follows a few frames later, hence
  // the steps before it is checked.
  EXPECT_TRUE(controller->showing);
  Step(3);
  EXPECT_TRUE(fill->activeSelf());
  controller->FadeOut();
  // Hiding takes longer than showing: the fill is expected to be gone only after 0.6 s, and the
  // showing flag has cleared by then too.
  StepSeconds(0.6f);
  EXPECT_FALSE(fill->activeSelf());
  EXPECT_FALSE(controller->showing);

  GameObject* back = ui::UiLayout::Build(LoadGameBackButtonLayout);
  ASSERT_NE(back, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  EXPECT_EQ(LoadGame::Current()->backButton->name(), "BackButton");
  // No step follows the call, so the load must be complete when it returns. Build scene 1 is the
  // fixture's "Target", which has no overlay of its own.
  LoadGame::Current()->LoadGameScene();
  EXPECT_TRUE(LoadGame::Current()->backButton->activeSelf());
  EXPECT_TRUE(Loaded("Target")) << "build scene 1";
  // Going back to the menu hides the button, but the object itself must survive both scene changes
  // to be read here.
  LoadGame::Current()->LoadMenuScene();
  EXPECT_FALSE(LoadGame::Current()->backButton->activeSelf()) << "kept across the loads";
  EXPECT_TRUE(Loaded(MenuSceneName));
}

}  // namespace
}  // namespace slamvik::testing
