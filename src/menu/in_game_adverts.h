#pragma once
// The in-game advertising session, which places adverts inside the match scene through the
// engine's in-game advert SDK:
// - StartFrameplaySession (match scene): when the scene starts, registers its camera with
//   the running session or starts one (an unknown language goes as English); the camera is
//   deregistered when the match ends and when the component goes.
// - StartSession: the same for any scene, without the language rule or the match hook.
// - FrameplayController: shows the scene's advert placements at creation, unless
//   checkFrameplaySessionStarted is on and no session runs.
// - AdRequest: logs the start of a scene and each reward-advert request, when Debugging.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/sdk/in_game_ads.h"
#include "src/slamvik.h"

namespace slamvik {

// What both session starters share: the player description and the camera.
class InGameAdvertSession : public Component {
 public:
  Ref<GameObject> camera;  // the scene's main camera when not set
  int _playerAge = -1;
  std::string _playerGender;
  std::string _playerLanguage = "Unknown";
  std::string _playerId;

 protected:
  // Registers the camera with the running session, or starts one with `language`.
  void Begin(const std::string& language);
  void EndCamera();
  const GameObject* Camera() const;
};

class StartFrameplaySession final : public InGameAdvertSession {
 public:
  void Start();
  void OnDestroy() override;
};

class StartSession final : public InGameAdvertSession {
 public:
  void Start() { Begin(_playerLanguage); }
};

class FrameplayController final : public Component {
 public:
  void Awake() override;

  std::vector<Ref<GameObject>> frameplayObjects;
  static inline bool checkFrameplaySessionStarted = false;
};

class AdRequest final : public Component {
 public:
  void Start();
  void onRewardAdRequested(int adType);

  static inline bool Debugging = false;
};

}  // namespace slamvik
