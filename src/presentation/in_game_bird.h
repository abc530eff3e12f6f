#pragma once
// One court bird: it idles (twitching and pecking), walks about its area, flies off now and
// then, and can be squashed once. Its heading is the object's turn about the vertical axis;
// its picture always faces the camera, mirrored by the heading's side.

#include <string_view>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameBirdArea;

class InGameBird final : public Component {
 public:
  enum class BirdState { Idle = 0, Walking = 1, Flying = 2 };

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  void MoveToPosition(Vector3 targetPosition, bool flying);
  void SetState(BirdState state);
  void SetStateIdle();
  void SetStateWalking();
  void SetStateFlying();
  void KillMe(Vector3 hitPoint);
  void DestroyMe();
  bool IsGrounded() const;
  float GetSpeedByDistance(Vector3 target, bool flying) const;
  void ResetIdleTimer();
  void ResetWanderTimer();
  void ResetFlyAwayTimer();

  // Shown or hidden: its picture, so the bird keeps its timers while away.
  void SetShown(bool shown);
  bool IsShown() const;
  bool dead() const { return _dead; }

  float walkSpeed = 3, flySpeed = 8;
  float minIdleTwitchTimer = 1, maxIdleTwitchTimer = 3;
  float minWanderTimer = 4, maxWanderTimer = 10;
  float minFlyAwayTime = 10, maxFlyAwayTime = 20;
  int flyAwayChance = 10;
  Ref<InGameBirdArea> birdArea;
  Vector3 moveTargetPosition;
  float groundHeight = 0;
  Ref<GameObject> graphics;
  float _idleTwitchTimer = 0, _walkAroundTimer = 0, _flyAwayTimer = 0;
  bool _dead = false, _splatted = false;
  float _deadTimer = 0;
  BirdState currentState = BirdState::Idle;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"walkSpeed", &InGameBird::walkSpeed},
                      JsonField{"flySpeed", &InGameBird::flySpeed},
                      JsonField{"minIdleTwitchTimer", &InGameBird::minIdleTwitchTimer},
                      JsonField{"maxIdleTwitchTimer", &InGameBird::maxIdleTwitchTimer},
                      JsonField{"minWanderTimer", &InGameBird::minWanderTimer},
                      JsonField{"maxWanderTimer", &InGameBird::maxWanderTimer},
                      JsonField{"minFlyAwayTime", &InGameBird::minFlyAwayTime},
                      JsonField{"maxFlyAwayTime", &InGameBird::maxFlyAwayTime},
                      JsonField{"flyAwayChance", &InGameBird::flyAwayChance}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"graphics", &InGameBird::graphics}}; }

 private:
  void Trigger(std::string_view name);
  void Flag(std::string_view name, bool on);
  void TurnTo(float heading);
};

}  // namespace slamvik
