/*
 * Fills the panel's six lines from one match record and remembers that it did, so that the show
 * button has no effect before the first fill.
 */
#include "src/match/game_stats.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace slamvik {

namespace {
// A label that is not set is skipped; 12, "Score" and 9 give "12 Score 9".
void Write(const Ref<ui::Text>& text, int user, const char* what, int opponent) {
  if (text) text->SetText(std::to_string(user) + " " + what + " " + std::to_string(opponent));
}
}  // namespace

void GameStats::SetGameStats(const TournamentMatchInfo& m) {
  Write(scoreTMP, m.userTeamScore, "Score", m.opponentTeamScore);
  Write(dunksTMP, m.userDunks, "Dunks", m.opponentDunks);
  Write(shotsTMP, m.userShotsTaken, "Shots", m.opponentShotsTaken);
  Write(stealsTMP, m.userSteals, "Steals", m.opponentSteals);
  Write(reboundsTMP, m.userRebounds, "Rebounds", m.opponentRebounds);
  Write(passesTMP, m.userPasses, "Passes", m.opponentPasses);
  statsSet = true;
}

void GameStats::Btn_ShowStats() {
  if (statsSet && animator) animator->SetTrigger("Show");
}

}  // namespace slamvik
