#pragma once
// The headless report's lines on packs: the pack slots as the run starts ("pack slots: "), and
// after the match's result the pack it brought: kept in a slot, shown but not kept (a lost
// match, or no free slot), or none.

#include <cstdio>
#include <vector>

namespace slamvik {

class PackReport final {
 public:
  explicit PackReport(std::FILE* out) : out_(out) {}
  // Prints the slots and remembers them, to tell later which slot the match's pack went to.
  void PrintSlots();
  // The pack of the match just ended (MatchEndInfo's packId; below 1 is none).
  void PrintRewardPack();

 private:
  std::vector<int> SlotPacks() const;

  std::FILE* out_;
  std::vector<int> before_;
};

}  // namespace slamvik
