/*
 * Puts a basketball's sprite on its layer, then settles two extras, the shine and the idle
 * particle effect. Draw() keeps the cast item in `basketball`, which the shine rule, its delayed
 * routine and the effect code read afterwards. The routine resumes frames later, so it tests the
 * ball again instead of relying on the one that started it.
 */
#include "src/lockerroom/ui_basketball_controller.h"

#include "engine/core/object.h"
#include "engine/particles/particle_system.h"
#include "src/profile/item_collection.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIBasketballController::OnEnable() {
  if (drawOnEnable) Draw();
}

// Draw() leaves the shine rule out while the object is inactive, so it is applied here as well;
// with no ball drawn yet it does nothing.
void UIBasketballController::Start() { ApplyShineRule(); }

void UIBasketballController::Draw() {
  // Stored before the test: an item of another kind leaves `basketball` null, which also stops a
  // shine routine still waiting.
  basketball = std::dynamic_pointer_cast<Basketball>(item);
  if (!basketball) return;
  // Effects of the previous draw go first, or redraws would pile them up. Counting down keeps the
  // remaining indices valid even if a destroyed child leaves the list at once.
  if (GameObject* container = particleEffectContainer)
    for (int k = container->transform().childCount() - 1; k >= 0; --k)
      Destroy(&container->transform().GetChild(k)->gameObject());
  ClearLayers({"Ball"});
  SpriteManager* sprites = Sprites();
  spriteBase = sprites ? sprites->GetBasketballSprite(basketball->ShortCode) : nullptr;
  AssignSpriteToImage("Ball", spriteBase, Color{1, 1, 1, 1});
  if (gameObject().activeInHierarchy()) ApplyShineRule();
  ShowLockedPanel();
  if (drawParticleEffect) AddIdleEffect();
}

// Acts only when the wanted state differs from the current one. Two draws within the wait may
// start two routines, which is harmless as both end in the same SetActive(true).
void UIBasketballController::ApplyShineRule() {
  if (!basketball || !shineEffect) return;
  const bool shining = shineEffect->activeSelf();
  if (basketball->GoldenEffect && !shining)
    StartRoutine(SwitchShineOnLater());
  else if (!basketball->GoldenEffect && shining)
    shineEffect->SetActive(false);
}

Routine UIBasketballController::SwitchShineOnLater() {
  co_await WaitForEndOfFrame{};
  co_await WaitForEndOfFrame{};
  // The ball may have been redrawn as a plain one in between.
  if (shineEffect && basketball && basketball->GoldenEffect) shineEffect->SetActive(true);
}

void UIBasketballController::AddIdleEffect() {
  ItemCollection* catalogue = Catalogue();
  GameObject* container = particleEffectContainer;
  if (!catalogue || !container) return;
  // The key is the ball's FirstName plus the suffix: "Comet" looks up "Comet_Idle". A ball without
  // such a template is simply drawn without an effect.
  auto effectTemplate = catalogue->GetEffectTemplate(basketball->FirstName + IdleEffectSuffix);
  if (!effectTemplate) return;
  GameObject* effect = Instantiate(*effectTemplate, &container->transform());
  if (!effect) return;
  // A world system draws under the interface: an interface copy of it plays instead.
  auto addRenderer = [](GameObject& go) {
    auto* world = go.GetComponent<ParticleSystem>();
    // An interface system is itself a ParticleSystem, so the lookup can return one; it needs no
    // copy.
    if (!world || dynamic_cast<UIParticleSystem*>(world)) return;
    go.AddComponent<UIParticleSystem>()->CopyModulesFrom(*world);
    world->SetEnabled(false);
  };
  // The root and its direct children are converted; the loop does not descend further.
  addRenderer(*effect);
  for (int k = 0; k < effect->transform().childCount(); ++k) addRenderer(effect->transform().GetChild(k)->gameObject());
}

}  // namespace slamvik
