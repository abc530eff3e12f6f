#pragma once
// The pack-opening popup, as far as the profile and the packs use it: every reward shown in it
// is credited at once, currencies included, each saved before anything shows, so a run that
// ends with the popup still open loses nothing. The reveal itself (cards, taps, colours) comes
// with the menus; hiding the popup raises OnPanelReset.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/profile/reward.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class Item;
class UserChest;

class ChestController final : public SingleInstance<ChestController> {
 public:
  // Credits the rewards (players' cards, item unlocks, coins, cash and draft points; packs
  // and kits are not granted here), then takes `userChest` (may be null) out of the pack
  // slots, then opens. An empty list does nothing. A starter pack moves the new-user stage
  // to StarterPackClaimed once the profile has a team.
  void ShowPackPopup(const std::vector<Reward>& newRewards, int packColor, int rarity, UserChest* userChest,
                     bool starterPack, bool skipPack);
  // One reward per item (quantity 1), colour 1, rarity 1, no slot, the sealed pack skipped.
  void ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items);
  // Ends the popup (closing it when `hidePanel`); everything was credited when it opened.
  void HidePackPopup(bool hidePanel);

  // The profile's pack-popup hook is this popup's while it lives.
  void Awake() override;
  void OnDestroy() override;

  bool panelOpen = false;
  bool panelReset = true;       // the last popup has closed
  std::vector<Reward> rewards;  // a copy of the last list shown
  int currentColor = 1;
  int currentRarity = 1;
  bool packSkipped = false;
  Event<> OnPanelReset;

 private:
  void Credit(const std::vector<Reward>& list);
  Routine ClaimStarterPack();

  // The opened slot's record, kept while its popup shows: taking it out of the slots may drop
  // the profile's last hold on it while its opening is still running.
  std::shared_ptr<UserChest> openedChest_;
};

}  // namespace slamvik
