/*
 * Records session and camera calls and keeps the current player and camera ids. Cameras are held
 * by instance id, not by pointer, so the list never touches a destroyed object.
 */
#include "engine/sdk/in_game_ads.h"

#include <algorithm>

namespace engine {

// A repeated start replaces the player but keeps cameras already registered; a null camera adds
// none.
void InGameAds::StartSession(const Player& player, const Object* camera) {
  Record("StartSession", std::to_string(player.age) + "," + player.gender + "," + player.language + "," + player.id);
  started_ = true;
  player_ = player;
  RegisterCamera(camera);
}

void InGameAds::RegisterCamera(const Object* camera) {
  if (!camera) return;
  Record("RegisterCamera", std::to_string(camera->instanceId()));
  // Each id is held once, however often it is registered, though every such call is recorded.
  if (std::find(cameras_.begin(), cameras_.end(), camera->instanceId()) == cameras_.end())
    cameras_.push_back(camera->instanceId());
}

void InGameAds::DeregisterCamera(const Object* camera) {
  if (!camera) return;
  Record("DeregisterCamera", std::to_string(camera->instanceId()));
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera->instanceId()), cameras_.end());
}

}  // namespace engine
