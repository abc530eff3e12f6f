#pragma once
// The main menu's pack slots made in code, object for object and part for part as their
// layouts (UI/Menu/PackSlots with its four UI/Menu/PackSlot) build them: the part of the main
// menu's bare baseline the slots add.

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace slamvik::bench {

struct PackSlotsArt {
  std::shared_ptr<const engine::Sprite> slotFrame, light, baller, rookieWhite, slotEmpty, hint, pro, hand, dunkBar,
      ready;
  std::shared_ptr<engine::AnimatorController> popup;

  static PackSlotsArt Load();
};

// The pack slots, the pack button and the dunk pack under `parent`.
engine::GameObject& MakePackSlotsInCode(const PackSlotsArt& art, engine::GameObject& parent);

}  // namespace slamvik::bench
