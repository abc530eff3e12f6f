#include "src/shell/match_scene_host.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "src/shell/loading_manager.h"

namespace slamvik {

void MatchSceneHost::OnDestroy() { CancelLoads(); }

void MatchSceneHost::CancelLoads() {
  for (auto& op : loads_)
    if (op) op->Cancel();
}

Routine MatchSceneHost::LoadMatchScenes(std::string hostScene, std::vector<std::string> scenes) {
  loads_.clear();
  for (const std::string& name : scenes) {
    auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    if (!op) {
      Log::Error(Log::Text("The match load from '", hostScene, "' has no scene '", name, "'; back to the menu"));
      ReturnToMenu();
      co_return;
    }
    op->allowSceneActivation = false;
    loads_.push_back(op);
    while (op->progress() < HeldProgress) co_await NextFrame{};
  }
  if (GameObject* camera = mainCamera) camera->SetActive(false);
  if (GameObject* hostCanvas = canvas) {
    // A screen that carries the host itself keeps its object, or this routine would stop.
    if (hostCanvas == &gameObject()) {
      if (auto* c = hostCanvas->GetComponent<ui::Canvas>()) c->SetEnabled(false);
    } else {
      hostCanvas->SetActive(false);
    }
  }
  // Its object goes off, so the match scene, looking for an event system, makes its own.
  if (ui::EventSystem* events = ui::EventSystem::current()) events->gameObject().SetActive(false);
  // Allowed in turn in one frame, so they activate in order at the end of it.
  for (auto& op : loads_) op->allowSceneActivation = true;
  for (auto& op : loads_)
    while (!op->isDone()) co_await NextFrame{};
  LoadingManager::Current()->FinishLoading(hostScene);
}

void MatchSceneHost::AbortToMenu() {
  StopAllRoutines();
  ReturnToMenu();
}

void MatchSceneHost::ReturnToMenu() {
  CancelLoads();
  LoadingManager* manager = LoadingManager::Current();
  manager->loading = false;
  manager->LoadMenu();
}

}  // namespace slamvik
