#pragma once
// A physical coin that falls, bounces on the ground and is collected by contact, or flies
// to its collector by itself after a first bounce. On the engine's 3D point body; timers are
// in game time.
//
// OnItemPickedUp is raised once per item: by the collecting contact or as auto-collect
// starts, whichever comes first (the ball adds a coin per raise, so a second raise would pay
// twice).

#include <memory>
#include <string>
#include <tuple>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/ui_event.h"
#include "src/slamvik.h"

namespace slamvik {

class PickupItemController final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"CollectionTargetOffset", &PickupItemController::CollectionTargetOffset},
                      JsonField{"CollectionTag", &PickupItemController::CollectionTag},
                      JsonField{"BounceTag", &PickupItemController::BounceTag},
                      JsonField{"preventCollectionTime", &PickupItemController::preventCollectionTime},
                      JsonField{"EnableAutoCollect", &PickupItemController::EnableAutoCollect},
                      JsonField{"AutoCollectDelay", &PickupItemController::AutoCollectDelay},
                      JsonField{"AutoCollectSpeed", &PickupItemController::AutoCollectSpeed},
                      JsonField{"AutoDestroyOnCollect", &PickupItemController::AutoDestroyOnCollect},
                      JsonField{"dieOnBounce", &PickupItemController::dieOnBounce},
                      JsonField{"deathDelay", &PickupItemController::deathDelay},
                      JsonField{"showPickupText", &PickupItemController::showPickupText},
                      JsonField{"autoBounce", &PickupItemController::autoBounce},
                      JsonField{"bounceForce", &PickupItemController::bounceForce},
                      JsonField{"bounceInterval", &PickupItemController::bounceInterval},
                      JsonField{"sendCoinCollectionEvent", &PickupItemController::sendCoinCollectionEvent}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"CollectionTarget", &PickupItemController::CollectionTarget},
                      ui::LayoutRef{"deathEffectChild", &PickupItemController::deathEffectChild},
                      ui::LayoutRef{"pickupText", &PickupItemController::pickupText}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Die", &PickupItemController::Die},
                      ui::LayoutCall{"AutoCollect", &PickupItemController::AutoCollect},
                      ui::LayoutCall{"SetPickupText", &PickupItemController::SetPickupText}};
  }
  static constexpr float FadeSeconds = 0.4f;
  static constexpr float PickupTextRise = 1.3f;
  static constexpr float PickupTextSpread = 0.3f;

  Ref<GameObject> CollectionTarget;
  Vector3 CollectionTargetOffset;
  std::string CollectionTag;
  std::string BounceTag = "Ground";
  float preventCollectionTime = 0;  // seconds
  bool EnableAutoCollect = false;
  float AutoCollectDelay = 2.5f;  // seconds
  float AutoCollectSpeed = 3;     // fraction per second
  bool AutoDestroyOnCollect = false;
  Ref<GameObject> deathEffectChild;
  bool dieOnBounce = false;
  float deathDelay = 0;         // seconds
  bool showPickupText = false;  // not read
  Ref<GameObject> pickupText;
  std::shared_ptr<AudioClip> bounce, collected, death;
  ui::UiEvent<> OnItemPickedUp;
  bool autoBounce = false;
  float bounceForce = 0;
  float bounceInterval = 0;  // seconds
  bool preventCollection = false;
  bool sendCoinCollectionEvent = true;
  float timer = 0;
  Ref<GameObject> autoCollectionTarget;
  bool canAutoCollect = false;
  bool autoCollecting = false;
  bool collided = false;
  float autoBounceTimer = 0;
  Ref<Rigidbody> rigidbody;

  static Event<GameObject&>& OnCoinCollected();

  bool pickedUp() const { return pickedUp_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  PickupItemController();
  void SetPickupText(const std::string& text);
  // Releases the death effect and the floating text, then destroys the item. Every way the
  // item removes itself goes through here: children let go of from inside the destruction
  // would go down with it.
  void Die();
  void AutoCollect();

 private:
  void Contact(GameObject& other);
  void RaisePickedUp();
  void Release();

  bool pickedUp_ = false;
};

// The pickup coin: a coin sprite on a 3D point body with a small sphere, collected by the ball
// or flying to its collector after its first bounce. Registered at this template path.
inline constexpr const char* PickupCoinTemplatePath = "Prefabs/PickupCoin";
void RegisterPickupCoinTemplate();

}  // namespace slamvik
