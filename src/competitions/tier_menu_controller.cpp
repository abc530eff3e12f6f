/*
 * Builds a row of court cards from the item catalogue, shows the focused court's figures and
 * starts a match on a chosen court. DrawLevels fills `tierCards`; OnTierChanged moves
 * `currentCard`, which UpdateLevelInfo and PlayButton_OnClick use to find the court. A tap on a
 * card's own button goes to PlayLevel with that card's court instead. `playerCount` is a copy of
 * the holder's setting, refreshed by OnPlayersPerTeamUpdated, and both the team check and the
 * match start use it. A profile load or a level-up draws the row afresh.
 */
#include "src/competitions/tier_menu_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/culture/number_format.h"
#include "src/competitions/team_size_rules.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_team.h"
#include "src/shell/audio_manager.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"

namespace slamvik {

const char* PackTierTrigger(size_t rewardPacks) {
  switch (rewardPacks) {
    case 3:
      return "Elite";
    case 2:
      return "Pro";
    case 1:
      return "Rookie";
    default:
      // UpdateLevelInfo sends no trigger on null, so focusing a court with 0 or 4 packs leaves the
      // pack animator as it was.
      return nullptr;
  }
}

namespace {
// Treats a holder without a profile as no holder, so callers that get one may use ProfileData
// without a check of their own.
MainGameDataHolder* LoadedHolder() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->ProfileData ? holder : nullptr;
}
int RulesPlayersPerTeam() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->gameSettings() ? holder->gameSettings()->PlayersPerTeam() : 1;
}
}  // namespace

void TierMenuController::Awake() {
  SingleInstance::Awake();
  StartRoutine(FocusWhenShown());
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { DrawLevels(); });
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    Listen(holder->OnPlayersPerTeamUpdated, [this] { OnPlayersPerTeamUpdated(); });
  // The panel wakes when it is first shown, after the profile's load: draw what it has.
  if (MainGameDataHolder* holder = LoadedHolder(); holder && holder->Initialised()) DrawLevels();
  OnPlayersPerTeamUpdated();
}

void TierMenuController::Start() {
  // Cards work out their locked state only when drawn, so a new level shows on them only after a
  // redraw.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    Listen(holder->OnUserLeveledUp, [this] { DrawLevels(); });
}

// Waits frame by frame because the row may still be hidden when Awake starts this. UpdateLevelInfo
// skips the pack trigger while the animator is inactive, so focusing too early could lose it.
Routine TierMenuController::FocusWhenShown() {
  while (!levelContainer || !levelContainer->activeInHierarchy()) co_await WaitForEndOfFrame{};
  OnTierChanged(currentCard);
}

void TierMenuController::DrawLevels() {
  if (!levelContainer || !cardTemplate) {
    Log::Error("TierMenuController: no card row or card template; no courts are shown");
    return;
  }
  std::vector<std::shared_ptr<Level>> courts = ItemCollection::Current()->Levels;
  // The sort works on a copy, so the catalogue keeps its own order. Courts with an equal Index
  // stay in catalogue order.
  std::stable_sort(courts.begin(), courts.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
  tierCards.clear();
  // Out of the row at once, so the snapping row lays out only the new cards.
  Transform& row = levelContainer->transform();
  // Counting down keeps the indices still to be visited valid even if a child leaves the row
  // during the loop.
  for (int k = row.childCount() - 1; k >= 0; --k) {
    GameObject& child = row.GetChild(k)->gameObject();
    child.SetActive(false);
    Destroy(&child);
  }
  const int userLevel = CurrentUserLevel();
  for (const std::shared_ptr<Level>& court : courts) {
    GameObject* made = Instantiate(*cardTemplate, &levelContainer->transform());
    auto* card = made ? made->GetComponent<TierCardController>() : nullptr;
    if (!card) {
      Log::Error("TierMenuController: the card template has no TierCardController");
      continue;
    }
    // The court must be set before Draw below, which does nothing for a card without one.
    card->level = court;
    tierCards.push_back(card);
    if (userLevel < court->UnlockLevel && card->locked) {
      card->locked->SetActive(true);
      if (card->waveText && card->waveText->m_TextComponent)
        card->waveText->m_TextComponent->SetText(UnlockAtLevelText(court->UnlockLevel));
    }
    if (card->button) {
      // The click may come after this menu is gone, so the handler checks the reference first. It
      // holds the court itself rather than an index, so a tap plays this card's court even when
      // another card has the focus.
      Ref<TierMenuController> self = this;
      card->button->onClick.AddListener([self, court] {
        if (self) self->PlayLevel(court);
      });
    }
    card->Draw(false);
  }
  // An index from the old row could lie past the end of the new one, so focus goes back to the
  // first card.
  currentCard = 0;
  if (levelScroll) levelScroll->UpdateLayout();
  // A redraw while shown (a level-up) focuses the first card again; before the row is first
  // shown the focus routine does it.
  if (levelContainer->activeInHierarchy()) OnTierChanged(currentCard);
}

void TierMenuController::OnTierChanged(int index) {
  currentCard = index;
  // Every card is told, not just the old and new one; ChangeFocus ignores those whose state stays
  // the same. An index outside the row leaves all cards unfocused.
  for (size_t k = 0; k < tierCards.size(); ++k)
    if (tierCards[k]) tierCards[k]->ChangeFocus(static_cast<int>(k) == index);
  UpdateLevelInfo();
}

void TierMenuController::UpdateLevelInfo() {
  // With an empty row, index 0 already fails this test and the labels keep their last text.
  if (currentCard < 0 || currentCard >= static_cast<int>(tierCards.size()) || !tierCards[currentCard]) return;
  const std::shared_ptr<Level>& level = tierCards[currentCard]->level;
  if (!level) return;
  if (entryFee) entryFee->SetText(Culture::FormatNumber(level->EntryFee, "#,#"));
  if (rewardAmount) rewardAmount->SetText(Culture::FormatNumber(level->Prize, "#,#"));
  if (levelName) levelName->SetText(level->Name);
  if (packAnimator && packAnimator->gameObject().activeInHierarchy())
    if (const char* trigger = PackTierTrigger(level->LevelRewards.size())) packAnimator->SetTrigger(trigger);
  if (overlay) {
    // Null entries in `userChests` are not counted. The overlay shows from the fourth chest on:
    // three chests and two nulls give 3, which keeps it hidden.
    size_t packs = 0;
    if (MainGameDataHolder* holder = LoadedHolder())
      packs = static_cast<size_t>(std::count_if(holder->ProfileData->userChests.begin(),
                                                holder->ProfileData->userChests.end(),
                                                [](const auto& chest) { return chest != nullptr; }));
    overlay->SetActive(packs > 3);
  }
  SetBonus();
}

void TierMenuController::SetBonus() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const int bonus = holder ? holder->GetBonus() : 0;
  // The label shows the size in the current rules, 1v1 when there are no settings. Both texts are
  // written even when a bonus of 0 hides the object.
  const int players = RulesPlayersPerTeam();
  if (bonusGO) bonusGO->SetActive(bonus > 0);
  if (bonusLabel) bonusLabel->SetText(Culture::Format("{0}v{1}", players, players));
  if (bonusAmount) bonusAmount->SetText(Culture::Format("{0}%", bonus));
}

void TierMenuController::PlayButton_OnClick() {
  if (currentCard < 0 || currentCard >= static_cast<int>(tierCards.size()) || !tierCards[currentCard]) return;
  PlayLevel(tierCards[currentCard]->level);
}

bool TierMenuController::CheckTeamIsValid() const {
  MainGameDataHolder* holder = LoadedHolder();
  // A missing profile or team counts as an invalid team, so PlayLevel refuses to start.
  if (!holder || !holder->ProfileData->userTeam) return false;
  const auto players = holder->ProfileData->userTeam->GetPlayers();
  const int needed = std::clamp(playerCount, 1, static_cast<int>(players.size()));
  return std::all_of(players.begin(), players.begin() + needed, [](const auto& p) { return p != nullptr; });
}

// All the checks come before the spend, so a refused start costs nothing. Once the coins are taken
// nothing below turns back: the court is stored, the settings are prepared and the load is
// requested last, when the data is in place.
void TierMenuController::PlayLevel(std::shared_ptr<Level> level) {
  MainGameDataHolder* holder = LoadedHolder();
  if (!level || !holder) return;
  if (!CheckTeamIsValid()) {
    Log::Warning(Culture::Format("Cant Start Game: Not Enough Players For {0}v{1}", playerCount, playerCount));
    return;
  }
  if (holder->ProfileData->userProfile->userLevel < level->UnlockLevel) {
    if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("SoftErrorNoFunds");
    if (currentCard >= 0 && currentCard < static_cast<int>(tierCards.size()) && tierCards[currentCard])
      tierCards[currentCard]->PlayAnimation();
    Log::Warning(Culture::Format("Level Locked!: {0} unlocked at {1}", level->Name, level->UnlockLevel));
    return;
  }
  // Set once the fee is paid and not cleared in this class, so a second tap cannot pay again.
  if (startingLevel) return;
  // A load under way would take no request: nothing is spent or set while one runs.
  if (LoadingManager::Current()->loading) {
    Log::Warning("TierMenuController: a scene load is under way; the court start waits for a later tap");
    return;
  }
  // A failed spend returns before `startingLevel` is set, which leaves the user free to try again.
  if (!holder->ProfileData->TrySpendCoins(level->EntryFee)) return;
  startingLevel = true;
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, level);
  holder->ResetGameSettings();
  if (MainGameDataHolder::isDebug()) holder->useDebug = true;
  // Written after the reset above, so the reset cannot replace the chosen team size.
  holder->SetPlayersPerTeamGameSettings(playerCount);
  LoadingManager::Current()->LoadGame();
}

void TierMenuController::OnPlayersPerTeamUpdated() {
  // The one place in this class that sets `playerCount`. For a count of 2 the label reads "2 v 2"
  // and only the icon at index 1 is shown; a count beyond the icons shows none.
  playerCount = RulesPlayersPerTeam();
  if (playerCountLabel) playerCountLabel->SetText(Culture::Format("{0} v {1}", playerCount, playerCount));
  for (size_t k = 0; k < playerIcons.size(); ++k)
    if (playerIcons[k]) playerIcons[k]->SetActive(static_cast<int>(k) + 1 == playerCount);
  SetBonus();
}

void TierMenuController::Anim_SetPlayerCount() {
  // A count of 0 means the rules have not been read yet. Reading them gives at least the fallback
  // of 1 when there are no settings, so later calls normally do nothing.
  if (playerCount == 0) OnPlayersPerTeamUpdated();
}

void TierMenuController::Btn_SetPlayerCount(int i) {
  // A value of -1 leaves the size alone. Any other goes to the holder only; `playerCount` and the
  // labels follow when OnPlayersPerTeamUpdated next runs.
  if (i == -1) return;
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SetPlayersPerTeamGameSettings(i);
}

}  // namespace slamvik
