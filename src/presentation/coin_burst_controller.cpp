/*
 * Runs the coin show in two routines. The stake launches pairs of coins from the bet boxes to the
 * pot, and the reward launches coins from the pot, then from a bonus badge, and last a pack. Each
 * coin or pack sits in `coins` until it lands in OnReachedTarget, where the first coin to land
 * starts the receiving label's count and the last one sets coinsDestroyed. LerpValue raises
 * betLerpFinished only once its count is over and `coins` is empty. Amounts must be set before a
 * routine starts.
 */
#include "src/presentation/coin_burst_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/shell/audio_manager.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/string_extensions.h"

namespace slamvik {

namespace {
// Flight timings, seconds.
constexpr float FadeInSeconds = 0.5f, SpinDelaySeconds = 0.5f, SpinSeconds = 2.0f, SpinDegrees = 1080.0f;
// A stake coin flies for 1 + 1 + 1 = 3 s, a payout coin for 1 + 0.25 + 1 = 2.25 s. The waits in
// the reward routine are measured against these.
constexpr float OutwardSeconds = 1.0f, StakeHoverSeconds = 1.0f, PayoutHoverSeconds = 0.25f, InwardSeconds = 1.0f;
// Twelve launches at most 0.1 s apart take about 1.2 s, so with the default maxCoins all are out
// before the first one lands.
constexpr float BurstStartDelay = 1.3f, MinLaunchGap = 0.05f, MaxLaunchGap = 0.1f;
// The stake's spread about the burst strength, and the payout's rise above it.
constexpr float StakeSpreadX = 200, StakeSpreadY = 75, PayoutSpreadX = 50, PayoutRiseMin = 175, PayoutRiseMax = 275;
// The post-match routine's steps.
constexpr float RewardStartDelay = 1.0f, XpCountSeconds = 0.5f, PayoutWaitRealSeconds = 2.8f;
// BadgeHideDelay counts from the badge's burst, not from its making: hiding starts at 0.5 + 1 =
// 1.5 s.
constexpr float BadgeFlightSeconds = 1.0f, BadgeBurstDelay = 0.5f, BadgePunchSeconds = 1.5f, BadgeHideDelay = 1.0f;
constexpr float BadgeHideSeconds = 1.0f, BonusWaitSeconds = 4.0f;
constexpr Vector3 BadgePunch{0.25f, 0.25f, 0};
constexpr int BadgePunchVibrato = 10;
constexpr float BadgePunchElasticity = 1;
constexpr float PackFlightSeconds = 1.0f, PackGrowScale = 3.0f, PackToWinnerSeconds = 0.75f, PackEndScale = 0.5f;
constexpr float PackWaitSeconds = 3.0f;
}  // namespace

float CoinBurstController::LaunchGap() { return random_.Range(MinLaunchGap, MaxLaunchGap); }

void CoinBurstController::Show(const Ref<ui::Text>& label, int amount) {
  if (label) label->SetText(StringExtensions::ToAbbreviatedString(amount, AbbreviateFrom));
}

void CoinBurstController::SetLevel(const Level& level) {
  entryFee = level.EntryFee;
  rewardCoins = level.Prize;
  Show(userLabel, entryFee);
  Show(opponentLabel, entryFee);
  if (betLabel) betLabel->SetText("0");
}

// The pot of a stage is both players' fees: a fee of 500 pays 1000.
void CoinBurstController::SetLevel(const ChampionshipMode::Stage& stage) {
  entryFee = stage.EntryFee;
  rewardCoins = stage.EntryFee * 2;
  Show(userLabel, entryFee);
  Show(opponentLabel, entryFee);
  if (betLabel) betLabel->SetText("0");
}

void CoinBurstController::StartBurst() { StartRoutine(DelayedStartBurst()); }

// Clears firstGame too, so set that flag after this call and before SetLevelReward, which reads
// it. With betLerpStarted still true from an earlier run, no landing coin would start a count.
void CoinBurstController::ResetController() {
  betLerpStarted = false;
  betLerpFinished = false;
  firstGame = false;
}

// A first game zeroes the coins but keeps the XP amounts.
void CoinBurstController::SetLevelReward(const Level& level) {
  entryFee = firstGame ? 0 : level.EntryFee;
  rewardCoins = firstGame ? 0 : level.Prize;
  xpMatchWon = level.XpMatchWon;
  xpMatchLost = level.XpMatchLost;
  Show(userLabel, 0);
  Show(opponentLabel, 0);
  Show(betLabel, rewardCoins);
}

void CoinBurstController::SetLevelReward(const ChampionshipMode::Stage& stage, const Level& level) {
  entryFee = stage.EntryFee;
  rewardCoins = stage.EntryFee * 2;
  xpMatchWon = level.XpMatchWon;
  xpMatchLost = level.XpMatchLost;
  Show(userLabel, 0);
  Show(opponentLabel, 0);
  Show(betLabel, rewardCoins);
}

// The routine reads chestName only after its waits, so the name is kept in the member. An empty
// name skips the pack.
void CoinBurstController::StartReward(bool userWon, std::string packName) {
  chestName = std::move(packName);
  StartRoutine(DelayedStartReward(userWon));
}

void CoinBurstController::HideBets() {
  for (Ref<ui::RectTransform>* box : {&betBox, &betBox2})
    if (*box) (*box)->gameObject().SetActive(false);
  if (betLabel) betLabel->SetText("0");
  if (opponentLabel) opponentLabel->SetText("0");
}

// The coin sequences and delayed calls have this component as their target, so killing by it stops
// callbacks that would use it after it is destroyed. OnDestroy relies on that.
void CoinBurstController::Abort() {
  StopAllRoutines();
  ValueTweens::Kill(this);
  for (const Ref<GameObject>& coin : coins)
    if (coin) ValueTweens::Kill(coin.get());
  for (const Ref<GameObject>& effect : effects_)
    if (effect) ValueTweens::Kill(effect.get());
}

void CoinBurstController::TestCoins() {
  if (!testLevel) return;
  ResetController();
  SetLevel(*testLevel);
  StartBurst();
}

void CoinBurstController::TestReward() {
  if (!testLevel) return;
  SetLevelReward(*testLevel);
  StartReward(true, "Baller");
}

// With the defaults, 0 to 10000 is 10 steps and 3 s, while 0 to 20000 would be 6 s and is cut to
// 5. Counting down gives negative steps, so it lasts minLerpTime. A zero cashIncrement is caught
// before the division and also gives minLerpTime.
float CoinBurstController::CountDuration(int start, int end) const {
  const int steps = cashIncrement == 0 ? 0 : (end - start) / cashIncrement;  // truncates towards zero
  return std::clamp(cashIncrementDuration * static_cast<float>(steps), minLerpTime, maxLerpTime);
}

void CoinBurstController::StartCount(int start, int end, Ref<ui::Text> label, bool targetValue) {
  StartRoutine(LerpValue(start, end, std::move(label), targetValue));
}

// Counts a label from start to end over CountDuration, one value a frame. An older count on the
// same label runs on but no longer writes, so two counts never fight over the text. With
// targetValue it also reports the end of the whole flight.
Routine CoinBurstController::LerpValue(int start, int end, Ref<ui::Text> label, bool targetValue) {
  // The latest count started on a label is the one it shows.
  const int id = label ? ++latestCount_[label.get()] : 0;
  // A null label never shows, but the timing and the final flag still run.
  auto shows = [&] { return label && latestCount_[label.get()] == id; };
  const float duration = CountDuration(start, end);
  float timer = 0;
  while (timer < duration) {
    timer += Time::deltaTime();
    const float t = std::clamp(timer / duration, 0.0f, 1.0f);
    // Halves to even, as the platform's rounding of a count does.
    const int value = static_cast<int>(std::nearbyint(start + static_cast<double>(end - start) * t));
    if (shows()) Show(label, timer >= duration ? end : value);
    if (timer >= duration) break;
    co_await NextFrame{};
  }
  // Also covers a duration of zero, where the loop above never runs.
  if (shows()) Show(label, end);
  while (!coins.empty()) co_await NextFrame{};
  // Reached after the coins are gone, so a caller waiting on this flag sees neither a moving label
  // nor a coin in flight.
  if (targetValue) betLerpFinished = true;
}

// The copy takes the world position of `at`, and without `at` it stays where the template puts it.
// An empty name keeps the template's own.
GameObject* CoinBurstController::Make(const std::string& path, ui::RectTransform* at, const std::string& name) {
  GameObject* made = ui::UiLayout::Build(path, &transform());
  if (!made) return nullptr;
  if (!name.empty()) made->SetName(name);
  if (at) made->transform().SetPosition(at->transform().position());
  return made;
}

// A template without a canvas group is simply visible at once.
void CoinBurstController::FadeIn(GameObject& made) {
  if (auto* group = made.GetComponent<ui::CanvasGroup>()) {
    group->SetAlpha(0);
    ValueTweens::Fade(*group, 1, FadeInSeconds);
  }
}

// The spin is three full turns and ends 0.5 + 2 = 2.5 s after launch, before a stake coin lands at
// 3 s.
void CoinBurstController::FlyIn(GameObject& coin) {
  FadeIn(coin);
  ValueTweens::RotateBy(coin.transform(), {0, SpinDegrees, 0}, SpinSeconds).SetDelay(SpinDelaySeconds);
}

// Silent when there is no stage controller and while the user is still at UserInitialised.
void CoinBurstController::PlayCoinSound() const {
  NewUserStageController* stage = NewUserStageController::Current();
  if (!stage || stage->currentUserStage == NewUserStage::UserInitialised) return;
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("8bitCoin");
}

Routine CoinBurstController::DelayedStartBurst() {
  betLerpFinished = false;
  co_await WaitForSeconds{BurstStartDelay};
  for (int k = 0; k < maxCoins; ++k) {
    LaunchStakePair(k);
    co_await WaitForSeconds{LaunchGap()};
  }
  // Lowered after the launches because coins are still flying by then; the last landing raises it
  // again. If no coin could be built, the flag keeps its value.
  if (!coins.empty()) coinsDestroyed = false;
  co_await NextFrame{};
}

void CoinBurstController::LaunchStakePair(int index) {
  GameObject* left = Make(coinPrefab, betBox.get());
  GameObject* right = Make(coinPrefab, betBox2.get(), "rightCoin" + std::to_string(index));
  // Each launch restarts both counts and the newest one owns the label, so the labels reach 0 one
  // full count after the last launch.
  StartCount(entryFee, 0, userLabel, false);
  StartCount(entryFee, 0, opponentLabel, false);
  PlayCoinSound();
  for (GameObject* coin : {left, right}) {
    if (!coin) continue;
    coins.emplace_back(coin);
    FlyIn(*coin);
    auto* rect = coin->GetComponent<ui::RectTransform>();
    const Vector2 from = rect->anchoredPosition();
    // With the default strength, a is 150 to 550 and b is 145 to 295. The left coin subtracts a
    // and the right one adds it, so the pairs spread apart.
    const float a = random_.Range(burstStrength.x - StakeSpreadX, burstStrength.x + StakeSpreadX);
    const float b = random_.Range(burstStrength.y - StakeSpreadY, burstStrength.y + StakeSpreadY);
    const Vector2 out{coin == left ? from.x - a : from.x + a, from.y + b};
    // Anchored positions can be compared here because the coins and the targets share one parent.
    const Vector2 pot = centerOrigin ? centerOrigin->anchoredPosition() : from;
    Ref<GameObject> flying(coin);
    ValueTweens::Sequence()
        .Append(ValueTweens::MoveAnchored(*rect, out, OutwardSeconds).SetEase(coinCurve))
        .AppendInterval(StakeHoverSeconds)
        .Append(ValueTweens::MoveAnchored(*rect, pot, InwardSeconds))
        .AppendCallback([this, flying] {
          // Every coin carries the full pot amount, but only the first to land uses it, for a
          // count from 0 to rewardCoins on betLabel.
          if (flying) OnReachedTarget(false, *flying, betLabel, false, false, 0, rewardCoins);
        })
        .SetTarget(this);
  }
}

// Sends one coin to the winner, from the pot when origin is null and otherwise from origin.
// startValue and reward are the ends of the winner's count, not this coin's worth.
void CoinBurstController::CoinBurst(ui::RectTransform& target, bool userWon, ui::RectTransform* origin, int startValue,
                                    int reward) {
  GameObject* coin = Make(coinPrefab, origin ? origin : centerOrigin.get());
  if (!coin) return;
  coins.emplace_back(coin);
  if (!origin) StartCount(rewardCoins, 0, betLabel, false);  // the pot empties
  FlyIn(*coin);
  PlayCoinSound();
  auto* rect = coin->GetComponent<ui::RectTransform>();
  const Vector2 from = rect->anchoredPosition();
  // Unlike a stake coin, it may go to either side: by default -400 to 400 across and 395 to 495
  // up.
  const float a = random_.Range(-PayoutSpreadX - burstStrength.x, burstStrength.x + PayoutSpreadX);
  const float b = random_.Range(burstStrength.y + PayoutRiseMin, burstStrength.y + PayoutRiseMax);
  Ref<GameObject> flying(coin);
  Ref<ui::Text> winnerLabel = userWon ? userLabel : opponentLabel;
  ValueTweens::Sequence()
      .Append(ValueTweens::MoveAnchored(*rect, {from.x + a, from.y + b}, OutwardSeconds).SetEase(coinCurve))
      .AppendInterval(PayoutHoverSeconds)
      .Append(ValueTweens::MoveAnchored(*rect, target.anchoredPosition(), InwardSeconds))
      .AppendCallback([this, flying, winnerLabel, startValue, reward] {
        if (flying) OnReachedTarget(true, *flying, winnerLabel, false, false, startValue, reward);
      })
      .SetTarget(this);
}

Routine CoinBurstController::CoinBurstLoop(Ref<ui::RectTransform> target, bool userWon, Ref<ui::RectTransform> origin,
                                           int startValue, int reward) {
  // Remembered at the start, because an origin destroyed later also reads as null. Without this,
  // the loop would take it for the pot and count the pot down again.
  const bool fromPot = !origin;
  for (int k = 0; k < maxCoins; ++k) {
    if (!target || (!fromPot && !origin)) co_return;
    CoinBurst(*target, userWon, origin.get(), startValue, reward);
    co_await WaitForSeconds{LaunchGap()};
  }
}

void CoinBurstController::OnReachedTarget(bool toPlayer, GameObject& coin, Ref<ui::Text> label, bool isPack, bool isXP,
                                          int startValue, int reward) {
  // The landed coin leaves the list before the emptiness test below, and entries whose object is
  // already gone leave with it, so they cannot hold up the waits on `coins`.
  std::erase_if(coins, [&](const Ref<GameObject>& c) { return !c || c.get() == &coin; });
  // One count per burst: the flag stops later coins from restarting it. A pack carries no amount,
  // so it starts none.
  if (!isPack && !betLerpStarted) {
    StartCount(startValue, reward, toPlayer ? label : betLabel, true);
    betLerpStarted = true;
  }
  AudioManager* audio = AudioManager::Current();
  if (isPack || isXP) {
    if (audio) audio->PlaySFX("CrystalRewardTick");
  } else {
    PlayCoinSound();
  }
  Destroy(&coin);
  if (coins.empty()) coinsDestroyed = true;
}

// Plays the payout in order: XP, pot coins, bonus, pack. A missing target or template drops its
// own effect, and the routine still reaches its end and clears showingRewards.
Routine CoinBurstController::DelayedStartReward(bool userWon) {
  showingRewards = true;
  Ref<ui::RectTransform> target = userWon ? rewardTargetL : rewardTargetR;
  Show(betLabel, rewardCoins);
  co_await WaitForSeconds{RewardStartDelay};

  if (xpEffect) {
    xpEffect->gameObject().SetActive(true);
    xpEffect->targetValue = static_cast<float>(userWon ? xpMatchWon : xpMatchLost);
    xpEffect->Move(XpCountSeconds);
  }
  StartRoutine(CoinBurstLoop(target, userWon, {}, 0, rewardCoins));
  // At normal game speed, the first pot coin lands after 2.25 s, so the winner's count has begun
  // before the bonus step clears betLerpStarted.
  co_await WaitForSecondsRealtime{PayoutWaitRealSeconds};

  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const int bonusPerc = holder ? holder->GetBonus() : 0;
  if (bonusPerc > 0) {
    betLerpStarted = false;
    // The total includes the base prize: a 25% bonus on 1000 gives 1250, and the winner's label
    // then counts from 1000 to 1250.
    const int total = static_cast<int>(std::nearbyint((bonusPerc + 100) / 100.0 * rewardCoins));
    // holder is not null here, since a bonus above 0 can come only from it.
    const int players = holder->gameSettings() ? holder->gameSettings()->PlayersPerTeam() : 1;
    if (GameObject* badge = Make(bonusPrefab, centerOrigin.get())) {
      effects_.emplace_back(badge);
      Transform& t = badge->transform();
      if (t.childCount() > 1) {
        if (auto* first = t.GetChild(0)->gameObject().GetComponent<ui::Text>())
          first->SetText(std::to_string(bonusPerc) + "%");
        if (auto* second = t.GetChild(1)->gameObject().GetComponent<ui::Text>())
          second->SetText(std::to_string(players) + "V" + std::to_string(players));
      }
      FadeIn(*badge);
      auto* rect = badge->GetComponent<ui::RectTransform>();
      ValueTweens::MoveAnchored(*rect, {0, 0}, BadgeFlightSeconds).SetEase(coinCurve);
      ValueTweens::Scale(t, 1.0f, BadgeFlightSeconds);
      Ref<GameObject> held(badge);
      Ref<ui::RectTransform> badgeRect(rect);
      ValueTweens::DelayedCall(BadgeBurstDelay, [this, held, badgeRect, target, userWon, total] {
        if (!held) return;
        // Cleared again as the badge bursts, since a pot coin landing after the first clearing
        // will have set it. The next coin to land then starts a count.
        betLerpStarted = false;
        StartRoutine(CoinBurstLoop(target, userWon, badgeRect, rewardCoins, total));
        ValueTweens::PunchScale(held->transform(), BadgePunch, BadgePunchSeconds, BadgePunchVibrato,
                                BadgePunchElasticity);
      }).SetTarget(this);
      // The badge is faded and shrunk but not destroyed, so the bonus loop keeps its origin for
      // the launches still to come.
      ValueTweens::DelayedCall(BadgeBurstDelay + BadgeHideDelay, [held] {
        if (!held) return;
        if (auto* g = held->GetComponent<ui::CanvasGroup>()) ValueTweens::Fade(*g, 0, BadgeHideSeconds);
        ValueTweens::Scale(held->transform(), 0.0f, BadgeHideSeconds);
      }).SetTarget(this);
    }
    // The last bonus coin lands at about 0.5 + 1.1 + 2.25 = 3.85 s with twelve coins, just inside
    // this wait.
    co_await WaitForSeconds{BonusWaitSeconds};
  }

  if (!packPrefab.empty() && !chestName.empty() && holder && holder->enableGatchaSystem && target) {
    if (GameObject* pack = Make(packPrefab, centerOrigin.get())) {
      SpriteManager* sprites = SpriteManager::Current();
      if (auto* image = pack->GetComponent<ui::Image>()) image->SetSprite(sprites->GetPackSprite(chestName));
      if (pack->transform().childCount() > 0)
        if (auto* white = pack->transform().GetChild(0)->gameObject().GetComponent<ui::Image>())
          white->SetSprite(sprites->GetPackSprite(chestName + "_White"));
      // Listed with the coins, so whoever waits for `coins` to empty waits for the pack too.
      coins.emplace_back(pack);
      FadeIn(*pack);
      auto* rect = pack->GetComponent<ui::RectTransform>();
      ValueTweens::MoveAnchored(*rect, {0, 0}, PackFlightSeconds).SetEase(coinCurve);
      ValueTweens::Scale(pack->transform(), PackGrowScale, PackFlightSeconds);
      Ref<GameObject> flying(pack);
      Ref<ui::Text> winnerLabel = userWon ? userLabel : opponentLabel;
      // First the pack grows on its way to the centre, then it shrinks towards the winner. The
      // second call below lands it at 1 + 0.75 = 1.75 s, well within PackWaitSeconds.
      ValueTweens::DelayedCall(PackFlightSeconds, [flying, target] {
        if (!flying || !target) return;
        ValueTweens::MoveLocal(flying->transform(), target->transform().localPosition(), PackToWinnerSeconds);
        ValueTweens::Scale(flying->transform(), PackEndScale, PackToWinnerSeconds);
      }).SetTarget(this);
      ValueTweens::DelayedCall(PackFlightSeconds + PackToWinnerSeconds, [this, flying, winnerLabel] {
        if (flying) OnReachedTarget(true, *flying, winnerLabel, true, false, 0, 0);
      }).SetTarget(this);
    }
    co_await WaitForSeconds{PackWaitSeconds};
  }

  // Set before showingRewards falls, so a caller testing both flags keeps waiting while a coin is
  // still in flight.
  if (!coins.empty()) coinsDestroyed = false;
  co_await NextFrame{};
  showingRewards = false;
}

}  // namespace slamvik
