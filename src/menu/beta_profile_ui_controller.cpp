/*
 * Copies the user's profile into the header's labels, bars and flag images. Three announcements
 * lead here: profile loaded and level gained redraw everything, while a currency change rewrites
 * the coin and cash labels alone. The tester buttons change, save or load the holder's data and
 * then call the full redraw themselves; the reset button only deletes. Widgets missing from the
 * layout are skipped throughout.
 */
#include "src/menu/beta_profile_ui_controller.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/culture/number_format.h"
#include "engine/storage/preference_store.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/profile/offline_profile_data.h"
#include "src/shell/single_instance.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// Groups digits in thousands. This pattern has no forced digit and would give an empty text for 0,
// which is why Balance handles 0 itself.
constexpr const char* BalanceFormat = "#,#";

// One value can appear in several places on the screen, so each is a list of labels, and empty
// references in it are passed over.
void SetAll(std::vector<Ref<ui::Text>>& labels, const std::string& text) {
  for (Ref<ui::Text>& l : labels)
    if (l) l->SetText(text);
}
void Set(Ref<ui::Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}
// A redraw shows "0" for nothing (or a debt), else thousands groups.
std::string Balance(int value) { return value <= 0 ? "0" : Culture::FormatNumber(value, BalanceFormat); }
}  // namespace

void Beta_ProfileUIController::Awake() {
  // A second copy of the header stops here, so it neither listens nor moves the first-run stage.
  if (!ClaimInstance()) return;
  // Back in the menu after the tutorial match: the first-run flow moves on once.
  if (NewUserStageController* stages = NewUserStageController::Current();
      stages && stages->currentUserStage == NewUserStage::TutorialCompleted)
    stages->currentUserStage = NewUserStage::FirstGameComplete;
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { UpdateUIFromProfile(); });
  // The level event belongs to a holder object, unlike the two static events, so it can be
  // listened to only when a holder exists now.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    Listen(holder->OnUserLeveledUp, [this] { UpdateUIFromProfile(); });
  Listen(MainGameDataHolder::OnCurrencyChanged, [this] { MainGameDataHolder_OnCurrencyChanged(); });
}

void Beta_ProfileUIController::OnDestroy() { ReleaseInstance(); }

// Does nothing until a profile is loaded; the loaded event brings the redraw later.
void Beta_ProfileUIController::UpdateUIFromProfile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (holder && holder->ProfileData) UpdateUIFromProfile(*holder->ProfileData);
}

// Expects a profile object but accepts one without its user part, in which case the screen keeps
// what it showed.
void Beta_ProfileUIController::UpdateUIFromProfile(OfflineProfileData& profileData) {
  if (!profileData.userProfile) return;
  const UserProfile& u = *profileData.userProfile;
  SetAll(coinsReferences, Balance(u.currentCoins));
  SetAll(cashReferences, Balance(u.currentCash));
  SetAll(xpLevelReferences, std::to_string(u.userLevel));
  Set(gamesPlayedReference, u.gamesPlayed);
  Set(gamesWonReference, u.gamesWon);
  Set(pointsScoredReference, u.totalPoints);
  Set(ballStealsReference, u.totalSteals);
  Set(totalDunksReference, u.totalDunks);
  Set(totalShotsTakenReference, u.totalShotsTaken);
  Set(total1v1Reference, u.total1v1);
  Set(total2v2Reference, u.total2v2);
  Set(total3v3Reference, u.total3v3);
  // A result of -1 marks the highest level. Otherwise 150 XP towards 400 shows "150 / 400" and
  // fills the bars to 0.375. XP beyond the target is clamped to a full bar, and a target of 0
  // gives an empty one instead of a division by zero.
  const int next = profileData.NextXPLevel();
  const bool top = next == -1;
  SetAll(xpProgressReferences,
         top ? std::string(MaxLevelText) : std::to_string(u.currentXP) + " / " + std::to_string(next));
  // At the highest level the bars are empty.
  float progress = top || next == 0 ? 0.0f : std::clamp(static_cast<float>(u.currentXP) / next, 0.0f, 1.0f);
  for (Ref<ui::Slider>& s : xpSliders)
    if (s) s->SetValue(progress);
  if (textExp)
    textExp->SetText(top ? std::string(MaxLevelText) : std::to_string(u.currentXP) + "/" + std::to_string(next));
  SetAll(usernameReferences, u.userName);
  SetAll(usernameTxtReferences, u.userName);
  // With no flag chosen the images keep their present sprite.
  if (!u.userFlag.empty()) {
    std::shared_ptr<Sprite> flag = SpriteManager::Current()->GetUserFlagSprite(u.userFlag);
    for (Ref<ui::Image>& image : userFlagReferences)
      if (image) image->SetSprite(flag);
  }
}

// Writes plain digits, unlike a redraw: 12500 appears here without a group separator, and a
// negative balance shows its sign.
void Beta_ProfileUIController::MainGameDataHolder_OnCurrencyChanged() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData || !holder->ProfileData->userProfile) return;
  const UserProfile& u = *holder->ProfileData->userProfile;
  SetAll(coinsReferences, std::to_string(u.currentCoins));
  SetAll(cashReferences, std::to_string(u.currentCash));
}

void Beta_ProfileUIController::OnFacebookLogin() {
  // The social-network account's names and picture come with the social login.
}

// Overwrites the profile in memory and redraws by hand, because writing the fields directly raises
// none of the events listened to here. Nothing is saved until BTN_SaveProfile.
void Beta_ProfileUIController::BTN_RandomiseProfile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!Application::isDevelopmentBuild() || !holder || !holder->ProfileData) return;
  UserProfile& u = *holder->ProfileData->userProfile;
  // Draws "from a to b" include b; Random::Range(int) excludes its upper bound.
  u.userName = "New Player " + std::to_string(Random::Range(0, 5000));
  u.userLevel = Random::Range(0, 100);
  // Gives multiples of ten from 0 to 4990.
  u.currentCoins = 10 * Random::Range(0, 500);
  u.gamesPlayed = Random::Range(0, 500);
  // The bound is excluded, so 20 games played give 0 to 19 wins. No games played is handled apart,
  // since the range would be empty.
  u.gamesWon = u.gamesPlayed > 0 ? Random::Range(0, u.gamesPlayed) : 0;
  u.totalPoints = Random::Range(0, 150);
  u.totalSteals = Random::Range(0, 700);
  // Puts the free gift back to level 0 with no time of a last gift.
  u.freeGiftLevel = 0;
  u.lastFreeGiftTime.clear();
  UpdateUIFromProfile();
}

void Beta_ProfileUIController::BTN_SaveProfile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!Application::isDevelopmentBuild() || !holder) return;
  holder->SaveProfileData();
  UpdateUIFromProfile();
}

void Beta_ProfileUIController::BTN_LoadProfile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!Application::isDevelopmentBuild() || !holder) return;
  // Loading replaces unsaved changes before the redraw, so the screen shows what was stored.
  holder->LoadProfileData();
  UpdateUIFromProfile();
}

void Beta_ProfileUIController::BTN_ResetProfile() {
  // Deleting every save is a tester's action: a release build keeps the user's data.
  if (!Application::isDevelopmentBuild()) return;
  // The stored preferences go first, and this happens even without a holder; the holder then drops
  // its own data. There is no redraw call here.
  Preferences::DeleteAll();
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->DELETE_ALL_DATA();
}

}  // namespace slamvik
