#pragma once
// What the variant panel, the purchase cards and the drag and drop ask of the locker room's
// equipment menu, which owns every change of the user's team. The menu implements it and
// claims it while it lives (ClaimEquipping in Awake, ReleaseEquipping in OnDestroy); without
// a menu the callers change nothing.

#include <memory>

#include "src/profile/item.h"
#include "src/profile/item_type.h"
#include "src/profile/kit.h"

namespace slamvik {

class Player;
class PlayerItemCardController;

class LockerRoomEquipping {
 public:
  // The target of an equip: -1 none, 0 to 2 a slot, 3 the whole team.
  static constexpr int WholeTeam = 3;

  virtual ~LockerRoomEquipping();
  // The equipment menu while one lives, else null.
  static LockerRoomEquipping* Current();

  // The variant panel's and the purchase card's choice: equips it on the target.
  virtual void VariantSelected(const std::shared_ptr<Item>& item) = 0;
  virtual void KitVariantSelected(const KitVariant& variant) = 0;
  // The menu's target, and setting it (a drop on the whole team).
  virtual int HighlightedPlayerIndex() const = 0;
  virtual void SetHighlightedPlayerIndex(int index) = 0;
  virtual void SwitchToTeamKit(bool on) = 0;
  virtual void SelectActiveItem(ItemType kind, int itemId) = 0;
  // A dropped card's item placed on one slot.
  virtual void ChangePlayerItem(int slot, const std::shared_ptr<Item>& item, ItemType kind) = 0;
  virtual void SwapPlayer(int highlighted, int dragged) = 0;
  virtual void PlayParticleEffect(int slot) = 0;
  // The marker over a character (boots and accessory sets go on one player).
  virtual void HighlightActivePlayer(int index) = 0;
  virtual void CloseDetailPanels() = 0;
  // Whether the team's (true) or the list's (false) player detail card is open.
  virtual bool ShowingDetailPanel(bool teamPanel) const = 0;
  // A team card pressed: the team detail card opens for it.
  virtual void OnPlayerCardPressed(PlayerItemCardController* card, bool teamPlayer) = 0;
  // Fills the empty slots the team size shows; false when the team cannot be completed.
  virtual bool CheckTeamIsValid() = 0;
  // The statistics panel: a dragged player against the slot's, or the team again.
  virtual void ComparePlayer(int slot, const Player& player) = 0;
  virtual void ShowTeamStats() = 0;

 protected:
  void ClaimEquipping();
  void ReleaseEquipping();
};

}  // namespace slamvik
