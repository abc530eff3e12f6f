#pragma once
// A trigger round the hoop that frees players caught in it: while player parts ("Head",
// "Body") stay inside, the hoop's anchor collider goes off after timeToDisable seconds and
// back on timeToEnable seconds later, so the player falls through. Real (unscaled) seconds.
// Every basket empties its list (it listens to GameplayController::Del_Score from 1.5 s
// after the scene starts).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class NetStuckPlayerFix final : public Component {
 public:
  static constexpr float SetupDelaySeconds = 1.5f;

  NetStuckPlayerFix();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  void SetupCallbacks();
  void OnDunkReset(bool boo, int i);
  void CheckEmpty();

  Ref<GameObject> anchorColliderObject;  // the hoop's solid part, switched off and on
  float timeToDisable = 3;
  float timeToEnable = 2;
  float _timer = 0;
  // The parts inside, each once. Parts destroyed inside leave no exit, so they are dropped
  // when found gone.
  std::vector<Ref<GameObject>> playerBodyPartsInRadius;

 private:
  bool AnchorOn() const;
  void SetAnchor(bool on);
  // Drops parts that no longer exist; true when any was dropped.
  bool DropGone();
};

}  // namespace slamvik
