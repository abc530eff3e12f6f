#include "src/match/level_starter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

LevelStarter::LevelStarter() {
  RegisterCall("ResetOnNotLoad", [this] { ResetOnNotLoad(); });
}

void LevelStarter::Start() {
  Invoke("ResetOnNotLoad", WatchSeconds);
  if (GameObject* reference = GameObject::FindWithTag(RefRenderTag)) reference->SetActive(false);
}

void LevelStarter::ResetOnNotLoad() {
  if (GameplayController::Current()) {
    Destroy(this);
    return;
  }
  Log::Error("LevelStarter: the match controller did not come up; back to the first scene");
  SceneManager::LoadScene(0);
}

}  // namespace slamvik
