/*
 * Ties a scene's camera to the advert session and switches on the scene's placements. Both session
 * starters go through Begin, which reuses a running session or opens one with the player
 * description. The session belongs to the SDK object and not to a component, so it can already be
 * running when a scene starts.
 */
#include "src/menu/in_game_adverts.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "engine/render/camera.h"
#include "src/match/gameplay_controller.h"
#include "src/shell/ad_manager.h"

namespace slamvik {

// Without a set camera the main one is looked up at every call and not stored; the result is null
// when there is none.
const GameObject* InGameAdvertSession::Camera() const {
  if (camera) return camera.get();
  engine::Camera* main = engine::Camera::main();
  return main ? &main->gameObject() : nullptr;
}

void InGameAdvertSession::Begin(const std::string& language) {
  engine::InGameAds& ads = engine::InGameAds::Current();
  if (ads.sessionStarted()) {
    ads.RegisterCamera(Camera());
    return;
  }
  ads.StartSession({_playerAge, _playerGender, language, _playerId}, Camera());
}

void InGameAdvertSession::EndCamera() { engine::InGameAds::Current().DeregisterCamera(Camera()); }

void StartFrameplaySession::Start() {
  Begin(_playerLanguage == "Unknown" ? "English" : _playerLanguage);
  // With no match controller at this moment nothing is listened to, and OnDestroy alone
  // deregisters the camera.
  if (GameplayController* match = GameplayController::Current()) Listen(match->Del_GameEnds, [this] { EndCamera(); });
}

void StartFrameplaySession::OnDestroy() { EndCamera(); }

void FrameplayController::Awake() {
  if (checkFrameplaySessionStarted && !engine::InGameAds::Current().sessionStarted()) return;
  for (const auto& placement : frameplayObjects)
    if (placement) placement->SetActive(true);
}

void AdRequest::Start() {
  if (Debugging) Log::Info(engine::Culture::FormatDateTime(Clock::Now(), "HH:mm:ss.fff") + " AdRequest Starting");
  Listen(AdManager::OnRewardAdRequested, [this](int adType) { onRewardAdRequested(adType); });
}

void AdRequest::onRewardAdRequested(int) {
  if (Debugging)
    Log::Info(engine::Culture::FormatDateTime(Clock::Now(), "HH:mm:ss.fff") +
              " AdRequest onRewardAdRequested, showing rewardedVideo Ad");
}

}  // namespace slamvik
