#pragma once
// Small scenes for the scene-flow tests: "Menu" (build scene 0) and "LoadGame" each bring a
// transition overlay; "Target" (build scene 1) has none. Loads and unloads are recorded.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/scene_transition_builder.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class SceneFlowTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    SceneManager::Register(MenuSceneName, 0, [](Scene&) { BuildSceneTransition(); });
    SceneManager::Register("Target", 1, [](Scene&) { GameObject::Create("TargetRoot"); });
    SceneManager::Register(LoadGameSceneName, -1, [](Scene&) { BuildSceneTransition(); });
    loaded = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) { log.push_back(s->name()); });
    unloaded = SceneManager::sceneUnloaded().Subscribe([this](Scene* s) { log.push_back("-" + s->name()); });
  }
  void TearDown() override {
    loaded.Disconnect();
    unloaded.Disconnect();
    RuntimeTest::TearDown();
  }
  bool Loaded(const char* name) const { return SceneManager::GetSceneByName(name) != nullptr; }
  std::vector<std::string> log;
  ScopedConnection loaded, unloaded;
};

}  // namespace slamvik::testing
