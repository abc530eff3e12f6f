/*
 * Keeps the menu's top bar in step with the panel being shown and plays the arrival of coins, cash
 * and XP. Menu switches reach OnMenuChanged, which swaps the profile header for a title bar and
 * back. Amounts come through the subscriptions made in Awake or the public effect methods and meet
 * in ChangeEffect, which shows a popup and starts CountUp; when that routine ends, it destroys its
 * currency's popups. ArrivalOf hands both the same set of fields, so the three currencies share
 * one path.
 */
#include "src/menu/menu_bar_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/culture/number_format.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas.h"
#include "src/menu/mini_menu_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"
#include "src/shell/single_instance.h"

namespace slamvik {

namespace {
constexpr const char* PopupSortingLayer = "Popups";
constexpr int PopupSortingOrder = 32767;
// Counters and popups show amounts with thousands groups; zero shows as nothing.
constexpr const char* AmountFormat = "#,#";

// Null when there is no data holder or it has no profile, so callers test the result before use.
const OfflineProfileData* Profile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData.get() : nullptr;
}
}  // namespace

void MenuBarController::Awake() {
  ClaimInstance();
  // An arrival without an origin shows its popup on the bar itself. The false means the amount is
  // not yet in the stored balance, so the count-up runs past that balance.
  Own(MainGameDataHolder::CoinsArriving.Subscribe(
      [this](int amount, Transform* origin) { CoinChangeEffect(amount, origin ? origin : &transform(), false); }));
  Own(MainGameDataHolder::CashArriving.Subscribe(
      [this](int amount, Transform* origin) { CashChangeEffect(amount, origin ? origin : &transform(), false); }));
}

void MenuBarController::Start() {
  if (MiniMenuController* menu = MiniMenuController::Current())
    Listen(menu->OnMenuChanged, [this](const std::string& alias) { OnMenuChanged(alias); });
}

void MenuBarController::OnDestroy() { ReleaseInstance(); }

std::optional<std::string> MenuBarController::TitleFor(const std::string& alias) {
  // An empty title is still a title: "seasonpass" brings up the bar with no text, while an alias
  // that yields nullopt leaves the bar as it was.
  static const std::pair<const char*, const char*> fixed[] = {{"gamemodemenu", "GAME MODE"},
                                                              {"tiermenu", "TIER MENU"},
                                                              {"playoffstiermenu", "TOURNAMENT SELECT"},
                                                              {"championshipmenu", "Championship"},
                                                              {"draftmenu", "DRAFT"},
                                                              {"store", "STORE"},
                                                              {"equipment", "LOCKER ROOM"},
                                                              {"teammenu", "BALLERS"},
                                                              {"seasonpass", ""},
                                                              {"rankings", "RANKINGS"}};
  for (const auto& [a, title] : fixed)
    if (alias == a) return std::string(title);
  if (alias == "playoffs") {
    const OfflineProfileData* p = Profile();
    return std::string(p && p->userTournament ? "" : "Tournaments");
  }
  if (alias == "mapmenu") {
    auto championship = ItemCollection::Current()->GetCurrentChampionship();
    return championship ? championship->name : std::string("Championship");
  }
  return std::nullopt;
}

void MenuBarController::OnMenuChanged(const std::string& alias) {
  if (alias == "mainmenu") {
    if (profile) profile->SetActive(true);
    if (settingButton) settingButton->SetActive(true);
    if (panelTopBar) panelTopBar->SetActive(false);
  } else if (auto title = TitleFor(alias)) {
    if (profile) profile->SetActive(false);
    if (settingButton) settingButton->SetActive(false);
    if (panelTopBar) panelTopBar->SetActive(true);
    SetPanelTitle(*title);
  }
  if (panelTitle)
    ValueTweens::PunchScale(panelTitle->transform(), {size, size, 0}, duration, PunchVibrato, PunchElasticity);
}

void MenuBarController::SetPanelTitle(const std::string& txt) {
  if (panelTitle) panelTitle->SetText(txt);
}

void MenuBarController::PreviousScreen() {
  MiniMenuController* menu = MiniMenuController::Current();
  if (!menu) return;
  const std::string& showing = menu->showingMenuAlias;
  // The locker room's detail cards come with the locker room's lists; without them there is
  // no card to close first, so back goes to the main menu at once.
  if (showing == "equipment" || showing == "teammenu") {
    menu->ShowMenu("mainmenu");
  } else if (showing == "playoffs" || showing == "playoffstiermenu" || showing == "tiermenu") {
    menu->ShowMenu("gamemodemenu");
  } else if (showing == "store") {
    std::string last = menu->lastMenuAlias;
    // Going back from the store to the store would lead nowhere, so that case and an empty
    // predecessor go to the main menu.
    menu->ShowMenu(last.empty() || last == "store" ? "mainmenu" : last);
  } else {
    menu->ShowMenu("mainmenu");
  }
}

int MenuBarController::ParticleCount(int amount, int increment) {
  // With an increment of 5, an amount of 23 gives 4, 100 gives 20 cut to 10, and 3 gives 0 raised
  // to 1. An increment of zero or less skips the division and gives 10.
  int n = increment > 0 ? std::min(amount / increment, MaxParticles) : MaxParticles;
  return n < 2 ? 1 : n;
}

float MenuBarController::CountUpDuration(int start, int end, int increment, float incrementDuration) const {
  // With the default fields a gain of 40 is 8 steps of 0.3, or 2.4 seconds; a gain of 100 comes to
  // 6 seconds, cut to 5; a gain of 10 comes to 0.6, raised to 1.5. std::clamp needs minLerpTime to
  // be no greater than maxLerpTime, and both can be set from JSON.
  int steps = increment > 0 ? (end - start) / increment : 0;
  return std::clamp(incrementDuration * static_cast<float>(steps), minLerpTime, maxLerpTime);
}

// The pointers lead into this component's own fields, so writes through the result change the
// component. XP leaves the switch for the last return, which has no counter: its count-up shows no
// number but still ticks and decides when the popup goes.
MenuBarController::Arrival MenuBarController::ArrivalOf(Currency currency) {
  switch (currency) {
    case Currency::Coins:
      return {&coinEffectPrefab, coinIncrement,       coinIncrementDuration, &coinBalanceLabel,
              CoinTick,          &spawnedCoinEffects, &finishedLerpingCoins, &coinCountUp_};
    case Currency::Cash:
      return {&cashEffectPrefab, cashIncrement,       cashIncrementDuration, &cashBalanceLabel,
              CrystalTick,       &spawnedCashEffects, &finishedLerpingCash,  &cashCountUp_};
    case Currency::XP:
      break;
  }
  return {&xpEffectPrefab, xpIncrement,       xpIncrementDuration, nullptr,
          CrystalTick,     &spawnedXpEffects, &finishedLerpingXp,  &xpCountUp_};
}

int MenuBarController::Balance(Currency currency) const {
  const OfflineProfileData* p = Profile();
  if (!p || !p->userProfile) return 0;
  switch (currency) {
    case Currency::Coins:
      return p->userProfile->currentCoins;
    case Currency::Cash:
      return p->userProfile->currentCash;
    case Currency::XP:
      return p->userProfile->currentXP;
  }
  return 0;
}

void MenuBarController::CoinChangeEffect(int amount, Transform* origin, bool retro) {
  ChangeEffect(Currency::Coins, amount, origin, retro);
}
void MenuBarController::CashChangeEffect(int amount, Transform* origin, bool retro) {
  ChangeEffect(Currency::Cash, amount, origin, retro);
}
void MenuBarController::XPChangeEffect(int amount, Transform* origin, bool retro) {
  ChangeEffect(Currency::XP, amount, origin, retro);
}

void MenuBarController::ChangeEffect(Currency currency, int amount, Transform* origin, bool retro) {
  Arrival a = ArrivalOf(currency);
  if (!origin) origin = &transform();
  if (*a.prefab) {
    GameObject* popup = Instantiate(**a.prefab, origin);
    if (auto* canvas = popup->GetComponent<ui::Canvas>()) {
      canvas->SetOverrideSorting(true);
      canvas->SetSortingLayerName(PopupSortingLayer);
      canvas->SetSortingOrder(PopupSortingOrder);
    }
    if (auto* label = popup->GetComponentInChildren<ui::Text>(true))
      label->SetText("+" + Culture::FormatNumber(amount, AmountFormat));
    if (auto* animator = popup->GetComponent<Animator>()) animator->SetTrigger("Show");
    // Listed so that the end of the count-up can destroy it. A count-up stopped by a newer arrival
    // does not reach its end, so its popup stays here and goes with the newer one's.
    a.popups->push_back(popup);
  }
  // The burst of ParticleCount(amount, increment) particles flies once the shell's particle
  // effects exist; the count-up below stands for its arrival.
  int balance = Balance(currency);
  // With a balance of 500 and an amount of 50, retro counts from 450 to 500, for an amount already
  // in the balance; otherwise the count goes from 500 to 550.
  int start = retro ? balance - amount : balance;
  int end = retro ? balance : balance + amount;
  // A newer arrival on the same counter replaces the running count-up, so the counter ends on
  // the newest balance rather than on whichever count-up finished last.
  if (*a.running) StopRoutine(*a.running);
  *a.running = StartRoutine(CountUp(currency, start, end));
}

Routine MenuBarController::CountUp(Currency currency, int start, int end) {
  Arrival a = ArrivalOf(currency);
  *a.finished = false;
  const float length = CountUpDuration(start, end, a.increment, a.incrementDuration);
  float elapsed = 0;
  int steps = 0;
  while (elapsed < length) {
    // Time is added before the value is worked out, so the last pass has its ratio clamped to 1
    // and the counter lands exactly on the end value.
    elapsed += Time::deltaTime();
    ++steps;
    double value = start + static_cast<double>(end - start) * std::clamp(elapsed / length, 0.0f, 1.0f);
    if (a.counter && *a.counter)
      (*a.counter)->SetText(Culture::FormatNumber(static_cast<int>(std::nearbyint(value)), AmountFormat));
    // The tick sounds on every second frame, so its rate follows the frame rate, and the last pass
    // is silent.
    if (elapsed < length && steps % 2 == 0)
      if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(a.tick);
    co_await WaitForEndOfFrame{};
  }
  *a.finished = true;
  switch (currency) {
    case Currency::Coins:
      CoinBurstCompleted();
      break;
    case Currency::Cash:
      CashBurstCompleted();
      break;
    case Currency::XP:
      XpBurstCompleted();
      break;
  }
}

void MenuBarController::DestroyPopups(std::vector<Ref<GameObject>>& popups) {
  // A popup may already be gone, so each reference is tested first; clearing the list then keeps
  // the next count-up from meeting old entries.
  for (Ref<GameObject>& p : popups)
    if (p) Destroy(p.get());
  popups.clear();
}

void MenuBarController::CoinBurstCompleted() { DestroyPopups(spawnedCoinEffects); }
void MenuBarController::CashBurstCompleted() { DestroyPopups(spawnedCashEffects); }
void MenuBarController::XpBurstCompleted() { DestroyPopups(spawnedXpEffects); }

}  // namespace slamvik
