/*
 * Runs the sealed pack from its idle bob to the reveal. Draw picks the art and remembers the pack
 * id, Open locks the card and starts the Opening routine, and that routine moves the two halves
 * and tells the chest controller when to reveal. OnEnable undoes what an opening changed, so one
 * card object can serve pack after pack.
 */
#include "src/menu/pack_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "src/menu/chest_controller.h"
#include "src/profile/item_collection.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/ui/reward_labels.h"

namespace slamvik {

namespace {
constexpr Vector3 TopMaskFlight{-1500, 2500, 0};
constexpr Vector3 BottomMaskFlight{1500, -2500, 0};
}  // namespace

void PackCard::Awake() { rest_ = transform().localPosition(); }

void PackCard::OnEnable() {
  // Whenever it shows it is whole again, bobbing and ready for a tap.
  for (ui::RectTransform* mask : {topMask.get(), bottomMask.get()}) {
    if (!mask) continue;
    mask->SetAnchoredPosition({0, 0});
    mask->transform().SetLocalEulerAngles({0, 0, 0});
  }
  animate = true;
  opening = false;
  sineTime_ = 0;
  if (button) button->SetInteractable(true);
}

void PackCard::OnDisable() {
  for (const auto& effect : effects)
    if (effect) effect->SetActive(false);
}

void PackCard::Update() {
  if (!animate) return;
  sineTime_ += Time::deltaTime();
  Vector3 p = rest_;
  // The offset is added to the stored rest position, not to the current one, so the bob cannot
  // drift. With height 5 and speed 2 the card peaks 5 above rest after about 0.79 seconds.
  p.y += sineHeight * std::sin(sineTime_ * SineSpeed);
  transform().SetLocalPosition(p);
}

void PackCard::Draw(int packId) {
  std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(packId);
  std::string name = pack ? pack->Name : "Rookie";
  SpriteManager* sprites = SpriteManager::Current();
  std::shared_ptr<Sprite> art = sprites ? sprites->GetPackSprite(name) : nullptr;
  if (!art) return;
  std::shared_ptr<Sprite> label = sprites->GetPackSprite(name + "_White");
  id = packId;
  for (const auto& image : packSprites)
    if (image) image->SetSprite(art);
  for (const auto& image : packlabelSprites)
    if (image) image->SetSprite(label);
}

void PackCard::Open() {
  // A second call would start a second Opening routine; the flag stays set until the card is
  // enabled again.
  if (opening) return;
  opening = true;
  animate = false;
  if (button) button->SetInteractable(false);
  if (animator) animator->SetTrigger("Open");
  StartRoutine(Opening());
}

void PackCard::Effect() {
  if (CameraShake* shake = CameraShake::Current()) shake->ShakeCamera(shakeStrength, shakeDuration);
  // Pack ids count from 1: id 1 plays effects[0], and the initial id 0 plays none.
  if (id >= 1 && id <= static_cast<int>(effects.size()) && effects[id - 1]) effects[id - 1]->SetActive(true);
}

void PackCard::Effect2() {
  if (ChestController* chest = ChestController::Current()) chest->PlayPackOpenEffect();
}

Routine PackCard::Opening() {
  co_await WaitForSeconds{OpenDelay};
  // Without an animation its two effect calls come with the flight.
  if (!animator) {
    Effect();
    Effect2();
  }
  // ripSpeed is a duration in seconds. At 2, t = 1 gives k = 0.5: the top half is at (-750, 1250)
  // and turned by 180 degrees. The clamp makes the last step land exactly on k = 1.
  for (float t = 0; t < ripSpeed;) {
    t = std::min(ripSpeed, t + Time::deltaTime());
    float k = ripSpeed > 0 ? t / ripSpeed : 1;
    if (topMask) {
      topMask->SetAnchoredPosition3D(TopMaskFlight * k);
      topMask->transform().SetLocalEulerAngles({0, 0, 360 * k});
    }
    if (bottomMask) {
      bottomMask->SetAnchoredPosition3D(BottomMaskFlight * k);
      bottomMask->transform().SetLocalEulerAngles({0, 0, -360 * k});
    }
    // Repeats each frame from 0.15 seconds of flight on, so PackOpened has to accept repeated
    // calls.
    if (t >= RevealDelay && ChestController::Current()) ChestController::Current()->PackOpened();
    co_await NextFrame{};
  }
  // Covers a ripSpeed under the reveal delay, or of zero, where the loop never gets to the call.
  if (ChestController* chest = ChestController::Current()) chest->PackOpened();
}

}  // namespace slamvik
