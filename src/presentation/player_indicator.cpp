/*
 * Keeps one marker object over a player's head for as long as the component is enabled. Enabling
 * makes the marker if there is none and places it, then tells the match camera and the particles
 * about the head. Each late update puts the marker back over the head, and disabling or destroying
 * drops it, so the next enabling builds a new one.
 */
#include "src/presentation/player_indicator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/gameplay_particle_controller.h"

namespace slamvik {

namespace {
constexpr const char* EffectsSheet = "Art/SpriteSheets/Effects";
constexpr int MarkerOrder = 400;
}  // namespace

// The offset shifts x and y while the depth stays the head's: with the default offset, a head at
// (2, 3, 1) gives (2, 4, 1).
Vector3 PlayerIndicator::MarkerPosition() const {
  Vector3 at = head ? head->transform().position() : transform().position();
  return {at.x + indicatorOffset.x, at.y + indicatorOffset.y, at.z};
}

void PlayerIndicator::OnEnable() {
  if (!_indicatorTransform) {
    GameObject* marker = nullptr;
    if (playerIndicatorPrefab) {
      marker = Instantiate(*playerIndicatorPrefab, &transform());
    } else {
      marker = GameObject::Create("PlayerIndicator", &transform());
      auto* sprite = marker->AddComponent<SpriteRenderer>();
      sprite->SetSprite(SpriteSheets::Find(EffectsSheet, MarkerSprite));
      sprite->SetSortingOrder(MarkerOrder);
    }
    _indicatorTransform = marker;
  }
  if (GameObject* marker = _indicatorTransform) {
    marker->SetActive(true);
    marker->transform().SetPosition(MarkerPosition());
  }
  // The puff sits inside this branch, so without a match camera or a set head neither the camera
  // target nor the particles are touched.
  if (CameraController* camera = CameraController::Current(); camera && head) {
    camera->SetPlayerPositionTransform(&head->transform());
    GameplayController* gc = GameplayController::Current();
    if (GameplayParticleController* fx = gc ? gc->particleController.get() : nullptr)
      fx->EmitIndicator(1, MarkerPosition(), Quaternion::identity());
  }
}

void PlayerIndicator::LateUpdate() {
  if (GameObject* marker = _indicatorTransform) marker->transform().SetPosition(MarkerPosition());
}

// Reached from both OnDisable and OnDestroy; clearing the reference leaves a second run nothing to
// destroy.
void PlayerIndicator::RemoveMarker() {
  // A marker going with its player needs no destroying of its own.
  if (GameObject* marker = _indicatorTransform; marker && !marker->isBeingDestroyed()) Destroy(marker);
  _indicatorTransform = nullptr;
}

void PlayerIndicator::OnDisable() { RemoveMarker(); }
void PlayerIndicator::OnDestroy() { RemoveMarker(); }

}  // namespace slamvik
