#pragma once
// The bar at the top of the menus: the profile header on the main menu, a title bar with a
// back button on every other panel, and the "+amount" popups and count-ups with which coins,
// cash and XP arrive. The particle bursts that fly to the counters come with the shell's
// effects; until then a popup goes when its count-up ends.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MenuBarController final : public SingleInstance<MenuBarController> {
 public:
  // Which arrival: the table of fields each one uses.
  enum class Currency { Coins, Cash, XP };
  static constexpr int MaxParticles = 10;
  static constexpr int PunchVibrato = 10;
  static constexpr float PunchElasticity = 1;
  static constexpr const char* CoinTick = "8bitCoin";
  static constexpr const char* CrystalTick = "CrystalRewardTick";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnMenuChanged(const std::string& alias);
  void SetPanelTitle(const std::string& txt);
  void PreviousScreen();
  void CoinChangeEffect(int amount, Transform* origin, bool retro);
  void CashChangeEffect(int amount, Transform* origin, bool retro);
  void XPChangeEffect(int amount, Transform* origin, bool retro);
  void CoinBurstCompleted();
  void CashBurstCompleted();
  void XpBurstCompleted();

  // The title each alias shows on the bar; nothing for "mainmenu" and aliases of no row.
  static std::optional<std::string> TitleFor(const std::string& alias);
  // Particles of a burst: amount / increment, at most 10, at least 1.
  static int ParticleCount(int amount, int increment);
  // Seconds of a count-up over that range.
  float CountUpDuration(int start, int end, int increment, float incrementDuration) const;

  Ref<GameObject> profile, settingButton, panelTopBar;
  Ref<ui::Text> panelTitle;
  float minLerpTime = 1.5f, maxLerpTime = 5;
  Ref<ui::Text> coinBalanceLabel, cashBalanceLabel;
  std::shared_ptr<const Template> coinEffectPrefab, cashEffectPrefab, xpEffectPrefab;
  int coinIncrement = 5, cashIncrement = 5, xpIncrement = 5;
  float coinIncrementDuration = 0.3f, cashIncrementDuration = 0.3f, xpIncrementDuration = 0.3f;
  bool finishedLerpingCoins = false, finishedLerpingCash = false, finishedLerpingXp = false;
  float size = 0, duration = 0;
  std::vector<Ref<GameObject>> spawnedCoinEffects, spawnedCashEffects, spawnedXpEffects;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"minLerpTime", &MenuBarController::minLerpTime},
                      JsonField{"maxLerpTime", &MenuBarController::maxLerpTime},
                      JsonField{"coinIncrement", &MenuBarController::coinIncrement},
                      JsonField{"cashIncrement", &MenuBarController::cashIncrement},
                      JsonField{"xpIncrement", &MenuBarController::xpIncrement},
                      JsonField{"coinIncrementDuration", &MenuBarController::coinIncrementDuration},
                      JsonField{"cashIncrementDuration", &MenuBarController::cashIncrementDuration},
                      JsonField{"xpIncrementDuration", &MenuBarController::xpIncrementDuration},
                      JsonField{"size", &MenuBarController::size},
                      JsonField{"duration", &MenuBarController::duration}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"profile", &MenuBarController::profile},
                      ui::LayoutRef{"settingButton", &MenuBarController::settingButton},
                      ui::LayoutRef{"panelTopBar", &MenuBarController::panelTopBar},
                      ui::LayoutRef{"panelTitle", &MenuBarController::panelTitle},
                      ui::LayoutRef{"coinBalanceLabel", &MenuBarController::coinBalanceLabel},
                      ui::LayoutRef{"cashBalanceLabel", &MenuBarController::cashBalanceLabel},
                      ui::LayoutRef{"coinEffectPrefab", &MenuBarController::coinEffectPrefab},
                      ui::LayoutRef{"cashEffectPrefab", &MenuBarController::cashEffectPrefab},
                      ui::LayoutRef{"xpEffectPrefab", &MenuBarController::xpEffectPrefab}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"PreviousScreen", &MenuBarController::PreviousScreen},
                      ui::LayoutCall{"SetPanelTitle", &MenuBarController::SetPanelTitle}};
  }

 private:
  struct Arrival {
    const std::shared_ptr<const Template>* prefab;
    int increment;
    float incrementDuration;
    Ref<ui::Text>* counter;
    const char* tick;
    std::vector<Ref<GameObject>>* popups;
    bool* finished;
    RoutineHandle* running;
  };
  Arrival ArrivalOf(Currency currency);
  int Balance(Currency currency) const;
  void ChangeEffect(Currency currency, int amount, Transform* origin, bool retro);
  Routine CountUp(Currency currency, int start, int end);
  void DestroyPopups(std::vector<Ref<GameObject>>& popups);

  RoutineHandle coinCountUp_, cashCountUp_, xpCountUp_;
};

}  // namespace slamvik
