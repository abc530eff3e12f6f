/*
 * Prints the pack slots and later the pack a match brought. PrintSlots also stores the pack ids,
 * and PrintRewardPack compares them with the slots at that time to find where the new pack went,
 * so PrintSlots has to run before the match's pack is added.
 */
#include "app/pack_report.h"

#include <string>

#include "engine/core/log.h"
#include "src/competitions/match_end_info.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {

std::string PackName(int id) {
  std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(id);
  return pack ? pack->Name : std::string("(not in the catalogue)");
}

std::string SlotState(const UserChest& slot) {
  if (slot.PackId == 0) return "empty";
  std::string line = Log::Text(slot.PackId, " ", PackName(slot.PackId), " ");
  // Tested before Unlocking, so a slot with both flags reads as ready.
  if (slot.Unlockable) return line + "ready";
  if (slot.Unlocking) return line + "unlocking until " + slot.UnlocksAt;
  return line + (slot.StarterPack ? "locked (starter)" : "locked");
}

}  // namespace

std::vector<int> PackReport::SlotPacks() const {
  std::vector<int> packs;
  // A null slot is entered as 0, which keeps the indexes in step between two calls.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    for (const auto& slot : holder->ProfileData->userChests) packs.push_back(slot ? slot->PackId : 0);
  return packs;
}

void PackReport::PrintSlots() {
  before_ = SlotPacks();
  std::string line;
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    int n = 0;
    for (const auto& slot : holder->ProfileData->userChests) {
      if (!slot) continue;
      line += Log::Text(line.empty() ? "" : "; ", "slot ", ++n, ": ", SlotState(*slot));
    }
  }
  std::fprintf(out_, "pack slots: %s\n", line.empty() ? "none" : line.c_str());
  std::fflush(out_);
}

void PackReport::PrintRewardPack() {
  MatchEndInfo* info = MatchEndInfo::Current();
  int id = info ? info->packId : 0;
  std::string line;
  if (id <= 0) {
    line = "reward pack none";
  } else {
    std::vector<int> after = SlotPacks();
    int slot = 0;
    // Looks for the first slot that holds the id now but did not before. With 5, 0, 0 before and
    // 5, 5, 0 after, id 5 skips the first slot and gives slot 2.
    for (size_t k = 0; k < after.size() && !slot; ++k)
      if (after[k] == id && (k >= before_.size() || before_[k] != id)) slot = static_cast<int>(k) + 1;
    line = Log::Text("reward pack ", id, " ", PackName(id),
                     slot ? " in slot " + std::to_string(slot) : std::string(" shown, not kept"));
  }
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

}  // namespace slamvik
