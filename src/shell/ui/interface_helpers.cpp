/*
 * Switches the listed objects off and on with the component, skipping empty entries, and finishes
 * value tweens when a TweenKill is destroyed.
 */
#include "src/shell/ui/interface_helpers.h"

#include "engine/tween/value_tweens.h"

namespace slamvik {

void HideObjectOnEnable::OnEnable() {
  if (!hideOnEnable) return;
  for (auto& o : objectsToHide)
    if (o) o->SetActive(false);
}

void HideObjectOnEnable::OnDisable() {
  if (!showOnDisable) return;
  for (auto& o : objectsToHide)
    if (o) o->SetActive(true);
}

void TweenKill::OnDestroy() { ValueTweens::KillAll(true); }

}  // namespace slamvik
