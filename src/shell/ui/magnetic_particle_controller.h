#pragma once
// A pooled burst of interface particles that explode outward from an origin and are then
// pulled to a destination, raising an event per arrival and one at the end. Spawning waits
// in game time; the flight uses the real frame time, so a burst ends while the game is paused.
// Pooled particles draw on "Popups" at the highest order, above the popups.

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/ui_event.h"
#include "src/slamvik.h"

namespace slamvik {

class MagneticParticleController : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"defaultAmount", &MagneticParticleController::defaultAmount},
                      JsonField{"defaultSpawnDelay", &MagneticParticleController::defaultSpawnDelay},
                      JsonField{"disableDistance", &MagneticParticleController::disableDistance},
                      JsonField{"attractForce", &MagneticParticleController::attractForce},
                      JsonField{"explodeForce", &MagneticParticleController::explodeForce},
                      JsonField{"explodeDamping", &MagneticParticleController::explodeDamping},
                      JsonField{"explodeEndStrength", &MagneticParticleController::explodeEndStrength},
                      JsonField{"initialPoolAmount", &MagneticParticleController::initialPoolAmount},
                      JsonField{"canGrow", &MagneticParticleController::canGrow}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"particlePrefab", &MagneticParticleController::particlePrefab},
                      ui::LayoutRef{"defaultDestination", &MagneticParticleController::defaultDestination},
                      ui::LayoutRef{"defaultOrigin", &MagneticParticleController::defaultOrigin}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"StartBurstDefault", &MagneticParticleController::StartBurstDefault}};
  }
  static constexpr const char* PopupsLayer = "Popups";
  static constexpr int TopOrder = 32767;

  struct MagneticParticle {
    Ref<GameObject> obj;
    Vector3 dir;         // outward velocity, units per second
    float lifetime = 0;  // not used
  };
  using NoArg = std::function<void()>;

  bool isRunning = false;
  std::shared_ptr<const Template> particlePrefab;  // must carry its own canvas
  int defaultAmount = 10;
  Ref<GameObject> defaultDestination;
  Ref<GameObject> defaultOrigin;
  float defaultSpawnDelay = 0.1f;  // seconds
  float disableDistance = 1;       // world units
  float attractForce = 10;         // units per second
  float explodeForce = 5;          // units per second
  float explodeDamping = 2;        // units per second squared
  float explodeEndStrength = 2;    // units per second
  int initialPoolAmount = 10;
  bool canGrow = true;
  std::vector<Ref<GameObject>> poolObjs;
  std::vector<MagneticParticle> particles;
  Vector3 origin, destination;
  NoArg OnReachTargetDelegate;
  ui::UiEvent<> OnReachTarget;
  ui::UiEvent<> OnCompletion;

  void Awake() override;
  void Update() override;

  // ori and des may be none: the defaults stand in.
  void StartBurst(GameObject* ori, GameObject* des, int amount, float spawnDelay);
  void StartBurstDefault() { StartBurst(nullptr, nullptr, 0, -1); }
  virtual GameObject* FetchPool();
  virtual void ReturnToPool(GameObject& obj) { obj.SetActive(false); }
  static float RandomSign();
  static void LogError(std::string_view s);

 private:
  GameObject* MakeParticle(bool onTop);
  Routine SpawnRoutine(Ref<GameObject> ori, int amount, float spawnDelay);
  void HideAll();
};

}  // namespace slamvik
