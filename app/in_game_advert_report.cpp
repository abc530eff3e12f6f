/*
 * Adds an advert session object to the match scene when it loads, and later reports from the
 * advert system's recorded calls what became of the camera. The constructor subscribes to scene
 * loads, so the object must exist before the match scene is loaded.
 */
#include "app/in_game_advert_report.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/sdk/in_game_ads.h"
#include "src/match/gameplay_controller.h"
#include "src/menu/in_game_adverts.h"
#include "src/shell/scene_names.h"

namespace slamvik {

InGameAdvertReport::InGameAdvertReport(std::FILE* out) : out_(out) {
  loaded_ = SceneManager::sceneLoaded().Subscribe([](Scene* scene, LoadSceneMode) {
    // Other scenes load through the same event and are ignored.
    if (!scene || scene->name() != GameSceneName) return;
    // Beside the match controller, so it lives and goes with the match scene.
    if (GameplayController* match = GameplayController::Current())
      GameObject::Create("FrameplaySession", &match->transform())->AddComponent<StartFrameplaySession>();
  });
}

void InGameAdvertReport::Print() const {
  const engine::InGameAds& ads = engine::InGameAds::Current();
  if (!ads.sessionStarted()) {
    std::fprintf(out_, "in-game adverts: no session\n");
    return;
  }
  const auto& calls = ads.calls();
  // One DeregisterCamera anywhere in the log is enough; neither its position nor later calls are
  // considered.
  bool deregistered =
      std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.name == "DeregisterCamera"; });
  std::fprintf(out_, "in-game adverts: session started (%s); camera %s\n", ads.player().language.c_str(),
               deregistered ? "deregistered" : "still registered");
  std::fflush(out_);
}

}  // namespace slamvik
