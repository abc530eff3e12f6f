/*
 * Keeps two buttons in step with the profile: one names the running tournament, the other tells
 * whether a shot is ready or how long the wait still is. Events drive the updates, and a shoot-out
 * update also restarts the count-down routine. When that routine runs out it asks the holder for a
 * reset, whose event begins the next round.
 */
#include "src/competitions/game_mode_menu_controller.h"

#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/tournament.h"

namespace slamvik {

void GameModeMenuController::Awake() {
  // This event is static and can be heard without a holder; the two below belong to the holder, so
  // it must exist by the time the menu wakes.
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { OnLuckyShootoutUpdated(); });
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    Listen(holder->OnLuckyShootoutUpdated, [this] { OnLuckyShootoutUpdated(); });
    Listen(holder->OnUserTournamentUpdated, [this] { UpdateTournamentButton(); });
    // The menu wakes when it is first shown, after the profile's load: show what it holds.
    if (holder->Initialised()) {
      UpdateTournamentButton();
      OnLuckyShootoutUpdated();
    }
  }
}

void GameModeMenuController::OnLuckyShootoutUpdated() {
  UpdateLuckyShootoutButton();
  StartLuckyShotTimer();
}

void GameModeMenuController::UpdateLuckyShootoutButton() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!luckyShootoutButton || !holder || !holder->ProfileData) return;
  // With no free shot left the button takes the alternative sprites, index 1.
  if (holder->ProfileData->userProfile->freeShotsAvailable <= 0)
    luckyShootoutButton->UpdateButton("Golden Shootout", 1);
  else
    luckyShootoutButton->UpdateButton("Lucky Shootout", 0);
}

void GameModeMenuController::UpdateTournamentButton() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!tournamentButton || !holder || !holder->ProfileData) return;
  if (const auto& running = holder->ProfileData->userTournament) {
    // An id the catalogue does not know gives null and falls through to the plain button below.
    std::shared_ptr<Tournament> tournament = ItemCollection::Current()->GetTournament(running->tournamentId);
    if (tournament) {
      tournamentButton->UpdateButton(tournament->Name, 0);
      return;
    }
    Log::Warning(Log::Text("GameModeMenuController: the running tournament ", running->tournamentId,
                           " is not in the catalogue; the button reads \"Tournaments\""));
  }
  tournamentButton->UpdateStatusLabel("START A TOURNAMENT!");
  tournamentButton->UpdateButton("Tournaments", 0);
}

void GameModeMenuController::StartLuckyShotTimer() {
  // The old count-down goes first, or two routines would write the same status label.
  StopRoutine(luckyShotTimer);
  std::string stored = Utility_PlayerPrefs::loadStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_LAST_FREE_SHOT);
  // The new player's marker and a text that is no date both end up without a value, and both lead
  // to a reset.
  std::optional<DateTime> last = stored == NewPlayerDate ? std::nullopt : Culture::ParseDateTime(stored);
  if (!last) {
    // The reset stores today's date and raises the event that brings us back here; a date
    // that still does not read back is reported once instead of reset again and again.
    if (resetting_) {
      Log::Error("GameModeMenuController: the free-shot date '" + stored + "' does not read back; no count-down");
      return;
    }
    // The call made from inside the reset sees the flag up. Once the new date reads back, that
    // inner call starts the count-down, so this outer one only lowers the flag and returns.
    resetting_ = true;
    LuckyShotTimeExpired();
    resetting_ = false;
    return;
  }
  // A reset stored for the 1st at 14:00 makes the count-down end on the 2nd at 14:00.
  luckyShotTimer = StartRoutine(LuckyShotTimer(last->AddDays(1)));
}

Routine GameModeMenuController::LuckyShotTimer(DateTime endTime) {
  for (;;) {
    DateTime now = GameTime::Now();
    if (!(now < endTime)) {
      // The reset can come back to StartLuckyShotTimer, which stops this very routine; nothing but
      // the return may follow it.
      LuckyShotTimeExpired();
      co_return;
    }
    TimeSpan left = endTime - now;
    if (luckyShootoutButton) {
      const UserProfile* profile = MainGameDataHolder::Current() && MainGameDataHolder::Current()->ProfileData
                                       ? MainGameDataHolder::Current()->ProfileData->userProfile.get()
                                       : nullptr;
      // A golden shot is named before a free one, and the time left shows only when the user has
      // neither.
      if (profile && profile->goldenShotsAvailable > 0)
        luckyShootoutButton->UpdateStatusLabel("Golden Shot Available");
      else if (profile && profile->freeShotsAvailable > 0)
        luckyShootoutButton->UpdateStatusLabel("Free Shot Available");
      else
        luckyShootoutButton->UpdateStatusLabel(GameTime::GetFormattedTimeLeftString(left));
    }
    // Within the last minute the label moves on every second; with 5 minutes 20 seconds left, the
    // next look comes a minute later.
    co_await WaitForSecondsRealtime{left.minutes() == 0 ? 1.0f : 60.0f};
  }
}

// Without a loaded profile nothing is reset, and the count-down stays off until
// OnLuckyShootoutUpdated runs again.
void GameModeMenuController::LuckyShotTimeExpired() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->ProfileData)
    holder->ResetFreeShot();
}

}  // namespace slamvik
