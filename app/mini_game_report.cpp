/*
 * Subscribes to three events of the mini-games on construction and prints a flushed line from each
 * handler. The connections are members, so it listens as long as it lives, and the handlers hold
 * this, so it must stay at one address.
 */
#include "app/mini_game_report.h"

#include <string>

#include "src/match/deal_or_no_deal.h"
#include "src/match/free_practice_mini_game.h"
#include "src/match/mini_game_panel.h"
#include "src/profile/item_type.h"

namespace slamvik {

namespace {
std::string TypeName(int type) {
  static const char* const names[] = {"Player",     "Jersey",       "Pants",       "Boots", "Emblem",
                                      "Kit",        "Gems",         "Coins",       "Chest", "AccessorySet",
                                      "Basketball", "MiniGamePass", "DraftTickets"};
  // The index is the type's number, so the order of the names matters: 7 gives Coins, while 13,
  // past the end, gives type13.
  if (type >= 0 && type < static_cast<int>(std::size(names))) return names[type];
  return "type" + std::to_string(type);
}
}  // namespace

MiniGameReport::MiniGameReport(std::FILE* out) : out_(out) {
  panel_ = MiniGamePanel::PanelShown.Subscribe([this](const std::string& name) {
    std::fprintf(out_, "shoot-out panel %s\n", name.c_str());
    std::fflush(out_);
  });
  claim_ = DealOrNoDeal::RewardClaimed.Subscribe([this](const BundleItem& entry) {
    std::fprintf(out_, "shoot-out claim %s %d x%d\n", TypeName(entry.ItemType).c_str(), entry.ItemId,
                 entry.ItemQuantity);
    std::fflush(out_);
  });
  // The line shows the score at each basket and again as the court is set up: printed once.
  score_ = FreePracticeMiniGame::ScoreShown.Subscribe([this](int score) {
    // lastScore_ starts at -1, so a first score of 0 is printed; 0, 0, 2, 2 gives two lines.
    if (score == lastScore_) return;
    lastScore_ = score;
    std::fprintf(out_, "free practice score %d\n", score);
    std::fflush(out_);
  });
}

}  // namespace slamvik
