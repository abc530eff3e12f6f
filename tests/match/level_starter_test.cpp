// The match scene's watchdog and overlay: without a match controller 1.5 s after the scene
// started the app goes back to build scene 0; with one, the watchdog removes itself, and the
// match's set-up uncovers the court and then shows the controls.

#include "src/match/level_starter.h"

#include <gtest/gtest.h>

#include "src/shell/main_scene_loader.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

using LevelStarterTest = MatchTest;

TEST_F(LevelStarterTest, WithoutAMatchControllerTheAppGoesBackToTheFirstScene) {
  SceneManager::Register("BrokenMatch", -1, [](Scene&) {
    GameObject::Create("LevelStarter")->AddComponent<LevelStarter>();
    GameObject::Create("RefRender")->SetTag(LevelStarter::RefRenderTag);
  });
  Log::SetEchoToStderr(false);
  SceneManager::LoadScene("BrokenMatch");
  Step(2);
  EXPECT_FALSE(GameObject::FindWithTag(LevelStarter::RefRenderTag)) << "switched off when the scene starts";
  StepSeconds(1.4f);
  EXPECT_TRUE(SceneManager::GetSceneByName("BrokenMatch"));
  StepSeconds(0.2f);
  EXPECT_TRUE(SceneManager::GetSceneByName(MenuSceneName));
}

TEST_F(LevelStarterTest, WithAMatchTheWatchdogGoesAndTheOverlayUncoversBeforeTheControlsShow) {
  LoadMatch();
  MainSceneLoader* overlay = MainSceneLoader::Current();
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->gameObject().activeSelf()) << "a match scene starts covered";
  StepSeconds(1.6f);
  EXPECT_EQ(FindObjectOfType<LevelStarter>(), nullptr);
  EXPECT_TRUE(SceneManager::GetSceneByName(GameSceneName));
  StepSeconds(0.5f);  // the set-up 2 s after the start closes the overlay
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(gc->mainUI->inputPanel->activeSelf()) << "not before the close has played out";
  StepSeconds(0.6f);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_TRUE(gc->mainUI->inputPanel->activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
