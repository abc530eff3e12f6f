#pragma once
// The money of a match as flying coins and counting labels: before a match both stakes fly
// from the bet boxes into the pot while the players' labels count down and the pot counts up;
// after it the pot pays the winner, with the XP gained, a team-size bonus burst and a won pack.
// Only a display: the coins themselves are granted by the match result. Callers wait for
// `betLerpFinished` (stake complete) or `showingRewards` false with `coinsDestroyed` (payout).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random_stream.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/profile/championship.h"
#include "src/profile/level.h"
#include "src/shell/ui/reward_labels.h"
#include "src/slamvik.h"

namespace slamvik {

class CoinBurstController final : public Component {
 public:
  static constexpr const char* CoinTemplate = "UI/Effects/Coin";
  static constexpr const char* BonusTemplate = "UI/Effects/BonusBadge";
  static constexpr const char* PackTemplate = "UI/Effects/PackFlight";
  static constexpr int AbbreviateFrom = 10000;  // amounts up to this show in full

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"maxCoins", &CoinBurstController::maxCoins},
                      JsonField{"minLerpTime", &CoinBurstController::minLerpTime},
                      JsonField{"maxLerpTime", &CoinBurstController::maxLerpTime},
                      JsonField{"cashIncrement", &CoinBurstController::cashIncrement},
                      JsonField{"cashIncrementDuration", &CoinBurstController::cashIncrementDuration}};
  }
  static auto LayoutRefs() {
    using C = CoinBurstController;
    return std::tuple{ui::LayoutRef{"xpEffect", &C::xpEffect},
                      ui::LayoutRef{"centerOrigin", &C::centerOrigin},
                      ui::LayoutRef{"rewardTargetL", &C::rewardTargetL},
                      ui::LayoutRef{"rewardTargetR", &C::rewardTargetR},
                      ui::LayoutRef{"betBox", &C::betBox},
                      ui::LayoutRef{"betBox2", &C::betBox2},
                      ui::LayoutRef{"betLabel", &C::betLabel},
                      ui::LayoutRef{"userLabel", &C::userLabel},
                      ui::LayoutRef{"opponentLabel", &C::opponentLabel}};
  }

  // Templates (layout paths) and targets; the targets and coins share this object as parent.
  std::string coinPrefab = CoinTemplate;
  std::string bonusPrefab = BonusTemplate;  // first and second child: text labels
  std::string packPrefab = PackTemplate;    // an image with a second image as first child
  Ref<XpEffect> xpEffect;
  Ref<ui::RectTransform> centerOrigin, rewardTargetL, rewardTargetR, betBox, betBox2;
  Ref<ui::Text> betLabel, userLabel, opponentLabel;

  // Tuning.
  int maxCoins = 12;                               // coins per burst
  Vector2 burstStrength{350, 220};                 // spread of a burst, canvas units
  engine::Ease coinCurve = engine::Ease::OutBack;  // the first flight overshoots, then settles
  float minLerpTime = 1.5f, maxLerpTime = 5.0f;    // seconds of a label's count
  int cashIncrement = 1000;                        // coins per count step
  float cashIncrementDuration = 0.3f;              // seconds per count step

  // Amounts.
  int entryFee = 0, rewardCoins = 0, xpMatchWon = 0, xpMatchLost = 0;
  bool firstGame = false;  // a first game pays nothing and counts as won
  std::string chestName;

  // Run state.
  std::vector<Ref<GameObject>> coins;  // coins and packs in flight
  bool coinsDestroyed = false, betLerpStarted = false, betLerpFinished = false, showingRewards = false;
  std::shared_ptr<Level> testLevel;

  void SetLevel(const Level& level);
  void SetLevel(const ChampionshipMode::Stage& stage);
  void StartBurst();
  void ResetController();
  void SetLevelReward(const Level& level);
  void SetLevelReward(const ChampionshipMode::Stage& stage, const Level& level);
  void StartReward(bool userWon, std::string packName);
  void HideBets();
  void Abort();
  void TestCoins();
  void TestReward();

  // Seconds of a label's count: the step duration times whole steps (integer division,
  // truncated towards zero), clamped to [minLerpTime, maxLerpTime].
  float CountDuration(int start, int end) const;

  void OnDestroy() override { Abort(); }

 private:
  Routine DelayedStartBurst();
  Routine DelayedStartReward(bool userWon);
  Routine LerpValue(int start, int end, Ref<ui::Text> label, bool targetValue);
  Routine CoinBurstLoop(Ref<ui::RectTransform> target, bool userWon, Ref<ui::RectTransform> origin, int startValue,
                        int reward);
  void LaunchStakePair(int index);
  void CoinBurst(ui::RectTransform& target, bool userWon, ui::RectTransform* origin, int startValue, int reward);
  void OnReachedTarget(bool toPlayer, GameObject& coin, Ref<ui::Text> label, bool isPack, bool isXP, int startValue,
                       int reward);
  // A template's copy under this object at the position of `at`; null when it does not build.
  GameObject* Make(const std::string& path, ui::RectTransform* at, const std::string& name = "");
  static void FadeIn(GameObject& made);  // its canvas group from clear
  void FlyIn(GameObject& coin);          // fade in, then the spin
  void PlayCoinSound() const;
  void StartCount(int start, int end, Ref<ui::Text> label, bool targetValue);
  static void Show(const Ref<ui::Text>& label, int amount);

  float LaunchGap();  // the pause after a launch

  // Coins only show, so their spread draws from a stream of its own.
  static constexpr uint64_t RandomSalt = 0x636f696e73ULL;
  engine::RandomStream random_{RandomSalt};
  std::map<const ui::Text*, int> latestCount_;  // the count each label shows: the newest
  std::vector<Ref<GameObject>> effects_;        // badges, kept until the component goes
};

}  // namespace slamvik
