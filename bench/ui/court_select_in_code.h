#pragma once
// The court select and one court card made in code, object for object and part for part as
// their layouts (UI/Menu/TierMenu, UI/Cards/TierCard) build them: the bare baseline of the
// layout build.

#include <array>
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace slamvik::bench {

struct CourtSelectArt {
  std::shared_ptr<const engine::Sprite> frameDark, frame, buttonGreen, lockedPanel, coin, bonusBadge, dropdown;
  std::array<std::shared_ptr<const engine::Sprite>, 3> team;
  std::shared_ptr<const engine::Sprite> courtCard, courtLock, lock, emblem, rookie;
  std::shared_ptr<engine::AnimatorController> panel, packTier, card;

  static CourtSelectArt Load();
};

// A root holding the court select panel (inactive, as the menu places it).
engine::GameObject* MakeCourtSelectInCode(const CourtSelectArt& art);
// One court card under `parent`.
engine::GameObject* MakeTierCardInCode(const CourtSelectArt& art, engine::Transform& parent);

}  // namespace slamvik::bench
