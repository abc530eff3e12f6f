/*
 * Code under test calls this object through the LockerRoomEquipping interface, and the test then
 * reads the public fields to see what was asked. Most requests become short texts in one shared
 * list, which keeps their order across methods; items, kits and the statistics count are kept
 * apart, so their place among the texts is not recorded. The answers given back come from fields
 * the test can set beforehand, except the team check, which passes every time.
 */
#pragma once
// An equipment menu for the locker room's tests: it records what the variant panel, the
// purchase cards and the drops ask of it, and changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "src/lockerroom/locker_room_equipping.h"

namespace slamvik::testing {

class RecordingEquipping final : public LockerRoomEquipping {
 public:
  RecordingEquipping() { ClaimEquipping(); }
  void VariantSelected(const std::shared_ptr<Item>& item) override { equipped.push_back(item); }
  void KitVariantSelected(const KitVariant& variant) override { kits.push_back(variant); }
  int HighlightedPlayerIndex() const override { return target; }
  void SetHighlightedPlayerIndex(int index) override { target = index; }
  void SwitchToTeamKit(bool on) override { calls.push_back(on ? "team kit on" : "team kit off"); }
  void SelectActiveItem(ItemType kind, int id) override {
    // The kind is written as its enum number, so expected texts depend on the values of ItemType.
    calls.push_back("select " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(id));
  }
  void ChangePlayerItem(int slot, const std::shared_ptr<Item>& item, ItemType kind) override {
    // A null item is recorded as id 0 instead of being read.
    calls.push_back("change " + std::to_string(slot) + " " + std::to_string(static_cast<int>(kind)) + " " +
                    std::to_string(item ? item->Id : 0));
  }
  void SwapPlayer(int a, int b) override { calls.push_back("swap " + std::to_string(a) + " " + std::to_string(b)); }
  void PlayParticleEffect(int slot) override { calls.push_back("burst " + std::to_string(slot)); }
  void HighlightActivePlayer(int index) override {
    // Moves the target as SetHighlightedPlayerIndex does, but also leaves a text; the plain setter
    // leaves none.
    target = index;
    calls.push_back("mark " + std::to_string(index));
  }
  void CloseDetailPanels() override { calls.push_back("close details"); }
  bool ShowingDetailPanel(bool teamPanel) const override { return teamPanel ? teamDetailOpen : listDetailOpen; }
  void OnPlayerCardPressed(PlayerItemCardController*, bool teamPlayer) override {
    calls.push_back(teamPlayer ? "team card pressed" : "list card pressed");
  }
  bool CheckTeamIsValid() override {
    calls.push_back("check team");
    return true;
  }
  void ComparePlayer(int slot, const Player&) override { calls.push_back("compare " + std::to_string(slot)); }
  void ShowTeamStats() override { ++teamStatsShown; }

  std::vector<std::shared_ptr<Item>> equipped;
  std::vector<KitVariant> kits;
  std::vector<std::string> calls;
  int target = 0;
  int teamStatsShown = 0;
  bool teamDetailOpen = false, listDetailOpen = false;
};

}  // namespace slamvik::testing
