/*
 * Keeps an arena's labels in step with the current match. Setup waits 1.5 s and is retried at that
 * interval until a controller exists; only then does the component listen for baskets and write
 * the names. From there the score event drives the scores, while the clock is polled each frame in
 * the Playing state and rewritten only when its whole second changes.
 */
#include "src/presentation/in_game_object_scoreboard.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/main_ui.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
constexpr float SetupDelay = 1.5f;
void Write(const Ref<TextMesh>& label, const std::string& text) {
  if (TextMesh* t = label.get()) t->SetText(text);
}
}  // namespace

void InGameObjectScoreboard::Awake() {
  RegisterCall("SetupCallbacks", [this] { SetupCallbacks(); });
}

void InGameObjectScoreboard::Start() { Invoke("SetupCallbacks", SetupDelay); }

void InGameObjectScoreboard::SetupCallbacks() {
  gc = GameplayController::Current();
  if (!gc) {
    Log::Error("No controller found THIS IS A PROBLEM");
    Invoke("SetupCallbacks", SetupDelay);
    return;
  }
  // Listen drops the handler when this component goes.
  Listen(gc->Del_Score, [this](bool isDunk, int zero) { OnDunk(isDunk, zero); });
  if (leftTeamNameTmp && rightTeamNameTmp) SetupTeamNames();
}

std::string InGameObjectScoreboard::ArenaName(const std::string& name) {
  if (name.size() < 4) return name;
  std::string cut = name.substr(0, 3);
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast.
  for (char& c : cut) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return cut;
}

void InGameObjectScoreboard::SetupTeamNames() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (!profile) return;
  if (profile->userProfile) Write(leftTeamNameTmp, ArenaName(profile->userProfile->userName));
  Write(rightTeamNameTmp, ArenaName(profile->opponentUsername));
}

// Both totals are read afresh from the controller, so the event's arguments are not needed.
void InGameObjectScoreboard::OnDunk(bool, int) {
  if (!gc) return;
  Write(leftScoreTmp, MainUI::ScoreText(gc->leftTeamScore));
  Write(rightScoreTmp, MainUI::ScoreText(gc->rightTeamScore));
}

void InGameObjectScoreboard::Update() {
  if (gc && gc->gameState == GameState::Playing) CheckTimer(gc->TimeRemaining());
}

void InGameObjectScoreboard::CheckTimer(float timeRemaining) {
  // 59.9 and 59.1 both floor to 59, so the label is written once a second. The clamped value can't
  // be -1, so the first call writes.
  const int second = static_cast<int>(std::floor(std::max(timeRemaining, 0.0f)));
  if (second == shownSecond_) return;
  shownSecond_ = second;
  UpdateTimer(timeRemaining);
}

void InGameObjectScoreboard::UpdateTimer(float timeRemaining) { Write(timerTmp, MainUI::ClockText(timeRemaining)); }

}  // namespace slamvik
