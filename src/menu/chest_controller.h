#pragma once
// The pack-opening popup, as far as the profile uses it so far: granting single items shown
// in it.
// LATER(#22): the reveal sequence and the pack rewards.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class Item;

class ChestController final : public SingleInstance<ChestController> {
 public:
  // One reward per item: players get one card, the other kinds are unlocked through the
  // game-data holder at once.
  void ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items);

  // The profile's pack-popup hook is this popup's while it lives.
  void Awake() override;
  void OnDestroy() override;

  bool panelOpen = false;
};

}  // namespace slamvik
