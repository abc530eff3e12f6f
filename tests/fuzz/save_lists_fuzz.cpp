// The delimited save files: owned players, each kind's unlocked ids, reward packs, win counts,
// tier winnings, the team text, the tournament reward sets and the last match results.

#include "src/profile/game_result_tracker.h"
#include "src/profile/save_file_formats.h"
#include "tests/fuzz/fuzz_input.h"

using namespace slamvik;
namespace F = SaveFileFormats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare(false);
  fuzz::Input in = fuzz::Split(data, size);
  switch (in.choice % 11) {
    case 0: {
      std::map<int, std::shared_ptr<UserPlayer>> players;
      F::TextToUserPlayers(in.text, players);
      (void)F::UserPlayersToText(players);
      break;
    }
    case 1:
    case 2:
    case 3:
    case 4: {
      std::vector<int> ids;
      F::TextToIdList(std::string(in.text), static_cast<F::IdListRule>(in.choice % 10 - 1), ids, "fuzz");
      (void)F::IdListToText(ids);
      break;
    }
    case 5: {
      std::vector<int> ids;
      F::TextToRewardChests(in.text, ids);
      break;
    }
    case 6: {
      std::map<int, int> counts;
      F::TextToWinCounts(in.text, counts, "fuzz");
      (void)F::WinCountsToText(counts);
      break;
    }
    case 7: {
      std::vector<int> winnings(10, 0);
      F::TextToTierWinnings(in.text, winnings);
      break;
    }
    case 8: {
      UserTeam team;
      if (F::ReadUserTeamFields(in.text, team)) (void)F::UserTeamToString(team);
      break;
    }
    case 9: {
      std::map<int, std::vector<BundleItem>> rewards;
      F::TextToTournamentRewards(in.text, rewards);
      (void)F::TournamentRewardsToText(rewards);
      break;
    }
    case 10: {
      // What reads is written back whole: a restart keeps every result.
      auto results = GameResultTracker::TextToResults(in.text);
      if (GameResultTracker::TextToResults(GameResultTracker::ResultsToText(results)) != results) __builtin_trap();
      break;
    }
  }
  return 0;
}
