/*
 * Creates the services that run beside the game, each component on a game object of its own.
 */
#include "src/online/peripheral_services.h"

#include "engine/core/game_object.h"
#include "src/online/local_notifications_manager.h"
#include "src/shell/analytics_controller.h"
#include "src/shell/current_device.h"
#include "src/shell/ga_init.h"
#include "src/shell/taptic_manager.h"

namespace slamvik {

void CreatePeripheralServices() {
  GameObject::Create("GAInit")->AddComponent<GAInit>();
  GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
  // Looked up first, as the haptics manager is below, while the two analytics objects are created
  // on each call.
  if (!LocalNotificationsManager::Current()) LocalNotificationsManager::CreateFromContent();
  CurrentDevice::Current();
  if (!TapticManager::Current()) GameObject::Create("TapticManager")->AddComponent<TapticManager>();
}

}  // namespace slamvik
