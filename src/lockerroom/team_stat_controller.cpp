/*
 * Keeps the team's players with their whole-number mean stats and feeds four StatBars and a rating
 * label. TeamUpdated rebuilds `team`, UpdateStats turns it into averages, and ShowStats sends
 * those to the bars and starts the rating count. ComparePlayer works on a copy of the team and
 * leaves the averages alone, so ShowStats brings the real panel back.
 */
#include "src/lockerroom/team_stat_controller.h"

#include <cmath>

#include "engine/tween/value_tweens.h"
#include "engine/ui/text.h"
#include "src/lockerroom/stat_bar.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
struct Sums {
  int speed = 0, jumping = 0, handling = 0, shooting = 0;
};
Sums SumOf(const std::vector<std::shared_ptr<UserPlayer>>& players) {
  Sums s;
  for (const auto& p : players) {
    s.speed += p->Speed;
    s.jumping += p->Jumping;
    s.handling += p->Handling;
    s.shooting += p->Shooting;
  }
  return s;
}
}  // namespace

void TeamStatController::Awake() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    Listen(holder->OnPlayersPerTeamUpdated, [this] { TeamUpdated(); });
}

void TeamStatController::OnEnable() {
  UpdateStats();
  ShowStats();
}

void TeamStatController::TeamUpdated() {
  team.clear();
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (profile && profile->userTeam) {
    // Without game settings only the first slot counts.
    const int active = holder->gameSettings() ? std::min(holder->gameSettings()->PlayersPerTeam(), SlotCount) : 1;
    for (int slot = 0; slot < active; ++slot) {
      const int id = profile->userTeam->GetTeamPlayer(slot).Player;
      // A slot whose id matches no owned player is skipped, so positions in `team` are not slot
      // numbers: with slot 0 unfilled, the player of slot 1 becomes entry 0.
      if (auto it = profile->userPlayers.find(id); it != profile->userPlayers.end() && it->second)
        team.push_back(it->second);
    }
  }
  // A hidden panel only collects the players; OnEnable works out the averages when it is next
  // shown.
  if (gameObject().activeInHierarchy()) {
    UpdateStats();
    ShowStats();
  }
}

void TeamStatController::UpdateStats() {
  // An empty team keeps the last averages, and the divisions below never see a zero.
  if (team.empty()) return;
  const Sums s = SumOf(team);
  const int n = static_cast<int>(team.size());
  // Integer division drops the fraction: speeds of 70, 71 and 71 add up to 212 and give 70.
  avgSpeed = s.speed / n;
  avgHandling = s.handling / n;
  avgVertical = s.jumping / n;
  avgThrowing = s.shooting / n;
}

void TeamStatController::ShowStats() {
  if (StatBar* bar = speed) bar->SetRating(avgSpeed);
  if (StatBar* bar = vertical) bar->SetRating(avgVertical);
  if (StatBar* bar = handling) bar->SetRating(avgHandling);
  if (StatBar* bar = throwing) bar->SetRating(avgThrowing);
  // Multiplying by 0.25 keeps the fraction for the rounding: averages adding up to 281 pass on
  // 70.25, where an integer division would already have lost the quarter.
  TweenRatingTo(static_cast<float>(Maths::CeilToInt((avgSpeed + avgVertical + avgHandling + avgThrowing) * 0.25)));
}

void TeamStatController::ComparePlayer(int index, const std::shared_ptr<UserPlayer>& player) {
  if (index < 0 || index >= static_cast<int>(team.size()) || !player) return;
  auto candidate = team;
  candidate[index] = player;
  Sums s = SumOf(candidate);
  if (const int n = static_cast<int>(candidate.size()); n > 1) {
    s.speed /= n;
    s.jumping /= n;
    s.handling /= n;
    s.shooting /= n;
  }
  // The bars take the difference of two truncated means: putting a 75 in place of the 70 among 70,
  // 71 and 71 raises the mean from 70 to 72, shown as +2.
  if (StatBar* bar = speed) bar->SetComparison(s.speed - avgSpeed);
  if (StatBar* bar = vertical) bar->SetComparison(s.jumping - avgVertical);
  if (StatBar* bar = handling) bar->SetComparison(s.handling - avgHandling);
  if (StatBar* bar = throwing) bar->SetComparison(s.shooting - avgThrowing);
  TweenRatingTo(static_cast<float>((s.speed + s.jumping + s.handling + s.shooting) / 4));
}

void TeamStatController::UpdateTeamRating(float value) {
  teamRating = static_cast<int>(std::nearbyint(value));  // the default rounding: halves to even
  if (ui::Text* label = teamRatingLabel) label->SetText(std::to_string(teamRating));
}

void TeamStatController::TweenRatingTo(float target) {
  ValueTweens::Kill(this);
  // The count starts from the number now on the label, because UpdateTeamRating stores each step;
  // an interrupted count goes on from where it stopped.
  ValueTweens::Value<float>(this, static_cast<float>(teamRating), target, RatingSeconds,
                            [this](float v) { UpdateTeamRating(v); });
}

}  // namespace slamvik
