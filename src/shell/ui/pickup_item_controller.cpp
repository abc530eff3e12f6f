/*
 * Registers the coin template and runs a pickup from first contact to destruction. Contacts set
 * flags that Update reads: a bounce permits the auto-collect timer, and a contact of any kind
 * starts the repeated bounce force. A pickup is collected either by touching its collector or by
 * the timer, which draws it to the target while it fades. Both ways share RaisePickedUp, and Die
 * detaches the effect and text before destroying the object.
 */
#include "src/shell/ui/pickup_item_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "src/shell/ui/ui_sound.h"

namespace slamvik {

void RegisterPickupCoinTemplate() {
  constexpr float CoinScale = 0.3f;    // of the sprite's natural size
  constexpr float CoinRadius = 0.15f;  // world units
  Resources::RegisterTemplate(
      PickupCoinTemplatePath, std::make_shared<Template>("PickupCoin", [](GameObject& root) {
        root.transform().SetLocalScale({CoinScale, CoinScale, 1});
        root.AddComponent<SpriteRenderer>()->SetSprite(SpriteSheets::Find("Art/SpriteSheets/Currency", "Coin"));
        root.AddComponent<class Rigidbody>();
        root.AddComponent<SphereCollider>()->SetRadius(CoinRadius);
        auto* coin = root.AddComponent<PickupItemController>();
        coin->CollectionTag = "Ball";
        coin->EnableAutoCollect = true;
        coin->AutoDestroyOnCollect = true;
        coin->bounce = AudioClip::Load("BallBounceGround1");
        coin->collected = AudioClip::Load("8bitCoin");
      }));
}

Event<GameObject&>& PickupItemController::OnCoinCollected() {
  // One event serves all pickups and is created on the first call, so listeners can subscribe
  // before a coin exists.
  static Event<GameObject&> event;
  return event;
}

void PickupItemController::Awake() {
  rigidbody = GetComponent<class Rigidbody>();
  // Contacts cannot collect the item until Update lifts this lock; a time of zero or less never
  // sets it.
  if (preventCollectionTime > 0) preventCollection = true;
}

void PickupItemController::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject) Contact(*collision.gameObject);
}

void PickupItemController::OnTriggerEnter(Collider& other) { Contact(other.gameObject()); }

void PickupItemController::Contact(GameObject& other) {
  if (!BounceTag.empty() && other.CompareTag(BounceTag)) {
    if (!autoCollecting) ui_sound::PlayClip(bounce);
    // The call is found by name, so this string must match the one registered in the constructor.
    if (dieOnBounce) Invoke("Die", deathDelay);
    canAutoCollect = true;
  }
  // An empty tag matches nothing here, and the target is matched by identity, whatever its tag.
  bool collects = (!CollectionTag.empty() && other.CompareTag(CollectionTag)) ||
                  (CollectionTarget && CollectionTarget.get() == &other);
  if (collects && !preventCollection) {
    // Listeners are told before Die, since OnDestroy removes them.
    RaisePickedUp();
    if (sendCoinCollectionEvent) OnCoinCollected().Raise(gameObject());
    ui_sound::PlayClip(collected);
    if (AutoDestroyOnCollect) Die();
  }
  collided = true;
}

void PickupItemController::RaisePickedUp() {
  // A collector can touch the item while it is already being auto-collected; the flag keeps the
  // event to one call.
  if (pickedUp_) return;
  pickedUp_ = true;
  OnItemPickedUp.Invoke();
}

void PickupItemController::Update() {
  float dt = Time::deltaTime();
  if (EnableAutoCollect && canAutoCollect) {
    // Time counts only while auto-collect is permitted, not from creation. With
    // preventCollectionTime 0.5 and AutoCollectDelay 2, contacts can collect after 0.5 seconds and
    // the item leaves by itself at 2.
    timer += dt;
    if (timer > preventCollectionTime) preventCollection = false;
    if (timer >= AutoCollectDelay && !autoCollecting) AutoCollect();
  }
  if (autoCollecting && autoCollectionTarget) {
    Vector3 goal = autoCollectionTarget->transform().position() + CollectionTargetOffset;
    Vector3 pos = transform().position();
    // Each frame covers a share of the remaining distance: a dt of 0.02 at speed 5 covers a tenth.
    // The clamp keeps a long frame from overshooting the goal.
    transform().SetPosition(pos + (goal - pos) * Mathf::Clamp01(dt * AutoCollectSpeed));
  }
  if (autoBounce && collided && rigidbody) {
    autoBounceTimer += dt;
    if (autoBounceTimer > bounceInterval) {
      rigidbody->AddForce({0, bounceForce, 0});
      autoBounceTimer = 0;
    }
  }
}

void PickupItemController::AutoCollect() {
  // Physics must stop moving the body, because Update now writes its position directly.
  if (rigidbody) rigidbody->SetKinematic(true);
  autoCollectionTarget = CollectionTarget;
  autoCollecting = true;
  RaisePickedUp();
  if (auto* sprite = GetComponent<SpriteRenderer>()) {
    Ref<PickupItemController> self(this);
    MotionTweens::Fade(*sprite, 0, FadeSeconds).OnComplete([self] {
      if (self) self->Die();
    });
  }
}

void PickupItemController::SetPickupText(const std::string& text) {
  if (!pickupText) return;
  if (Transform* child = pickupText->transform().Find("Text"))
    if (auto* label = child->gameObject().GetComponent<ui::Text>()) label->SetText(text);
}

PickupItemController::PickupItemController() {
  RegisterCall("Die", [this] { Die(); });
}

void PickupItemController::Die() {
  // Release must come first: children still attached would be destroyed with this object.
  Release();
  Destroy(&gameObject());
}

void PickupItemController::Release() {
  if (deathEffectChild) {
    deathEffectChild->SetActive(true);
    deathEffectChild->transform().SetParent(nullptr);
  }
  if (pickupText) {
    pickupText->transform().SetParent(nullptr);
    pickupText->SetActive(true);
    if (auto* canvas = pickupText->GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
    if (auto* animator = pickupText->GetComponent<Animator>()) animator->SetEnabled(true);
    float r = Random::Range(-PickupTextSpread, PickupTextSpread);
    Vector3 p = transform().position();
    pickupText->transform().SetPosition({p.x + r, p.y + PickupTextRise + r, p.z});
  }
  // Clearing both references makes a second Release leave the detached objects alone.
  deathEffectChild = nullptr;
  pickupText = nullptr;
}

void PickupItemController::OnDestroy() {
  ui_sound::PlayClip(death);
  OnItemPickedUp.RemoveAllListeners();
}

}  // namespace slamvik
