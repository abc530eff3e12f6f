/*
 * Drives the run as a chain of panel buttons, delayed calls and ball callbacks. StartGame shows an
 * introduction, Btn_StartGame pays, and NextShot and StartShot spawn the player and ball. The
 * ball's score or miss then reaches DelayResetGame, which shows the result panel from which the
 * user claims, doubles down or pays again. currentPosition is the shared index into shots, reward
 * rows, progress points and camera anchors, so it must change before the calls that read it.
 * stepPending_ locks the buttons between a press and the next panel, while playerScored decides
 * what the result panel permits.
 */
#include "src/match/deal_or_no_deal.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/image.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/mini_game_panel.h"
#include "src/match/reward_row.h"
#include "src/presentation/main_ui.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/pack_popup_closed.h"
#include "src/profile/reward.h"
#include "src/shell/audio_manager.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

namespace {
constexpr const char* MenuScene = "Menu";
constexpr const char* FreeIntroduction = "Introduction";
constexpr const char* GoldenIntroduction = "GoldenShotIntroduction";

void SetShown(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void DealOrNoDeal::Start() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    Listen(holder->OnLuckyShootoutUpdated, [this] { MainGameDataHolder_OnLuckyShootoutUpdated(); });
  Listen(PackPopupClosed, [this] { ChestController_PanelReset(); });
  if (GameplayController* gc = GameplayController::Current())
    gc->maxThrowCoolTimeForUserPlayer = UserThrowCoolDownSeconds;
  if (panelController) {
    Listen(panelController->OnPanelUpdated, [this] { MiniGamePanel_OnPanelUpdated(); });
    Listen(panelController->OnPanelFinished, [this] { MiniGamePanel_OnPanelFinished(); });
  }
  SetUpMiniGame();
  if (panelController) panelController->cam = interfaceCamera;
  StartMiniGame();
  miniGameState = MiniGameState::Playing;
}

void DealOrNoDeal::OnDestroy() {
  RemoveBallListeners();
  MiniGameController::OnDestroy();
}

void DealOrNoDeal::After(float seconds, bool realTime, std::function<void()> call) {
  StartRoutine(CallAfter(seconds, realTime, std::move(call)));
}

// The parameters are taken by value because the coroutine outlives the call to After: references
// would dangle once the wait begins.
Routine DealOrNoDeal::CallAfter(float seconds, bool realTime, std::function<void()> call) {
  if (realTime)
    co_await WaitForSecondsRealtime{seconds};
  else
    co_await WaitForSeconds{seconds};
  call();
}

// Returns null for a position outside the rows or for an unset row, so callers test the result
// instead of the index.
RewardRow* DealOrNoDeal::Row(int position) const {
  if (position < 0 || position >= static_cast<int>(rewardRows.size())) return nullptr;
  return rewardRows[static_cast<size_t>(position)].get();
}

void DealOrNoDeal::PlaySound(const std::string& name) const {
  if (AudioManager* audio = AudioManager::Current(); audio && !name.empty()) audio->PlaySFX(name);
}

std::shared_ptr<Bundle> DealOrNoDeal::RunRewardSet() const {
  const ItemCollection* catalogue = ItemCollection::Current();
  return isGoldenShot ? catalogue->goldenMiniGameRewardSet : catalogue->freeMiniGameRewardSet;
}

// ---- the match's hooks ----

void DealOrNoDeal::GameplayController_PlayerPoolUpdated() {
  SetPlayerMotor();
  if (GameplayController* gc = GameplayController::Current()) gc->shotType = ShotType::MiniGameShot;
}

void DealOrNoDeal::GameplayController_OnBallSpawned() {
  // Each spawned ball replaces the last one. Dropping the old connections first keeps a throw from
  // being reported twice, and leaves none behind when there is no new ball.
  RemoveBallListeners();
  GameplayController* gc = GameplayController::Current();
  ballController = gc ? gc->ballRef : Ref<BasketBallController>{};
  BasketBallController* ball = ballController;
  if (!ball) return;
  ballConnections_.push_back(ball->Del_OnThrowScore.Subscribe([this](bool left) { OnPlayerScored(left); }));
  ballConnections_.push_back(ball->Del_OnBallThrown.Subscribe([this](PlayerMotor* m) { OnBallThrown(m); }));
  ballConnections_.push_back(ball->Del_OnThrowMiss.Subscribe([this](bool left) { OnPlayerMissed(left); }));
  ballConnections_.push_back(ball->Del_OnBallGrabbed.Subscribe([this](PlayerMotor* m) { OnBallGrabbed(m); }));
}

void DealOrNoDeal::RemoveBallListeners() { ballConnections_.clear(); }

// ---- runs ----

void DealOrNoDeal::StartMiniGame() {
  if (MainUI* hud = Hud()) {
    SetShown(hud->inputPanel, false);
    SetShown(hud->leftButton, false);
    SetShown(hud->rightButton, false);
  }
}

// Begins a run at the bottom row without charging for it; the shot is paid in Btn_StartGame. Free
// shots go first: with one free and two golden shots left, the run is free. Clearing stepPending_
// here is what unlocks the buttons after a claim or a lost run.
void DealOrNoDeal::StartGame() {
  currentPosition = 0;
  stepPending_ = false;
  if (FreeShotsAvailable() >= 1) {
    isGoldenShot = false;
    if (panelController) panelController->ShowPanel(FreeIntroduction);
    return;
  }
  // isGoldenShot still holds the previous run's kind here, so this test has to come before the
  // assignment below. New reward sets are asked for only when that run was golden and no golden
  // shot is left.
  if (isGoldenShot && GoldenShotsAvailable() <= 0)
    if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->GetNextRewardSets();
  isGoldenShot = true;
  if (panelController) panelController->ShowPanel(GoldenIntroduction);
}

void DealOrNoDeal::Btn_StartGame() {
  if (stepPending_) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // When the shot can't be paid, the method returns before stepPending_ is set, so the button
  // stays usable and nothing else has changed.
  if (!holder || !holder->UseMiniGameShot(isGoldenShot)) return;
  stepPending_ = true;
  if (RewardRow* row = Row(currentPosition)) row->Animate_ShotIdle();
  // currentPosition is left alone, so the same path serves the first throw of a run and a paid
  // retry: after a miss at position 2, the next shot is again from position 2.
  After(NextShotDelay, false, [this] { NextShot(); });
}

void DealOrNoDeal::NextShot() {
  StartShot();
  if (panelController) panelController->HidePanel();
  miniGameState = MiniGameState::Playing;
  // Both flags: a made shot's flag kept into a try again would have the next miss ignored.
  ResetPlayerScored();
  SetUpThrowInputBtn(true);
}

void DealOrNoDeal::ResetPlayerScored() {
  playerScored = false;
  ballThrown = false;
  resultPending_ = false;
}

// Sets up the throw for currentPosition: the old game is cleared, the player spawned and the ball
// started half a unit to the right, so an xPos of 4 puts the ball at 4.5. The catch follows a
// second later. A position past the end of shots falls back to the first one through ResetGame.
void DealOrNoDeal::StartShot() {
  GameplayController* gc = GameplayController::Current();
  if (currentPosition < static_cast<int>(shots.size())) {
    const int x = shots[static_cast<size_t>(currentPosition)].xPos;
    if (gc) {
      gc->ClearCurrentGame();
      gc->SpawnMiniGamePlayer(x, 0);
      gc->StartGame({static_cast<float>(x) + BallOffset, 0}, false);
    }
    After(CatchDelay, false, [this] { CatchBall(); });
  } else {
    ResetGame();
  }
  // Runs after the branch because ResetGame may have set currentPosition back to 0, and the camera
  // has to match the position really used.
  SetCameraPos(currentPosition);
}

void DealOrNoDeal::ResetGame() {
  currentPosition = 0;
  GameplayController* gc = GameplayController::Current();
  // With no shots configured the player spawns at x 0 rather than reading the front of an empty
  // vector.
  const int x = shots.empty() ? 0 : shots.front().xPos;
  if (gc) {
    gc->ClearCurrentGame();
    gc->SpawnMiniGamePlayer(x, 0);
    gc->StartGame({static_cast<float>(x) + ResetBallOffset, 0}, false);
  }
  After(ResetCatchDelay, false, [this] { CatchBall(); });
}

void DealOrNoDeal::SetCameraPos(int position) {
  CameraController* camera = CameraController::Current();
  if (!camera) return;
  const Vector3 anchors[] = {camAnchorPosition0, camAnchorPosition1, camAnchorPosition2, camAnchorPosition3};
  // LastPosition is also the last index of anchors, so the two must change together. Any other
  // position leaves the camera where it is.
  if (position >= 0 && position <= LastPosition) camera->SetMiniGameCameraAnchorPosition(anchors[position]);
}

// ---- the throw ----

void DealOrNoDeal::EnableShotButton() {
  if (MainUI* hud = Hud()) SetShown(hud->inputPanel, true);
}

void DealOrNoDeal::SetUpThrowInputBtn(bool on) {
  // The HUD is looked up when the delay ends, not when it is requested. The wait is in real
  // seconds, so a changed time scale doesn't stretch it.
  After(ThrowButtonDelay, true, [on] {
    if (MainUI* hud = Hud()) SetShown(hud->throwButton, on);
  });
}

void DealOrNoDeal::OnBallGrabbed(PlayerMotor*) { EnableShotButton(); }

// Hides the throw button at once, so it stays away until SetUpThrowInputBtn shows it for the next
// shot.
void DealOrNoDeal::OnBallThrown(PlayerMotor*) {
  ballThrown = true;
  if (MainUI* hud = Hud()) SetShown(hud->throwButton, false);
}

void DealOrNoDeal::OnPlayerScored(bool) {
  // The first score settles the throw; a repeated report would open the result panel and play the
  // sound again.
  if (playerScored) return;
  playerScored = true;
  DelayResetGame();
  PlaySound(advanceSFX);
}

void DealOrNoDeal::OnPlayerMissed(bool) {
  // A ball that has scored may still be reported as missed afterwards, and that report must not
  // undo the win.
  if (playerScored || resultPending_) return;
  PlaySound(shotMissedSFX);
  BasketBallController* ball = ballController;
  if (!ball || !ball->ballIsThrown) return;
  // One result for one throw, however often the ball is judged missed on its way down.
  resultPending_ = true;
  After(MissResultDelay, false, [this] { DelayResetGame(); });
}

// Turns the outcome in playerScored into the result panel, for both a made and a missed shot. The
// ball's listeners go first, so later reports from this ball can't reach the run while the panel
// is up.
void DealOrNoDeal::DelayResetGame() {
  RemoveBallListeners();
  const bool doubleDown = currentPosition < LastPosition;
  SetShown(continueButtonGO, doubleDown);
  SetShown(continueLabelGO, doubleDown);
  stepPending_ = false;
  // The miss panel directly follows the made panel of the same kind: free runs use 2 and 3, golden
  // runs 4 and 5. Reordering the panels breaks this sum.
  const int panel = (isGoldenShot ? GoldenMadePanel : FreeMadePanel) + (playerScored ? 0 : 1);
  if (panelController) panelController->ShowPanel(panel);
  // Only shots of the run's own kind count. A miss in a golden run with no golden shots left ends
  // it even if free ones exist; with one left, the buttons stay open for a retry.
  if (!playerScored && (isGoldenShot ? GoldenShotsAvailable() : FreeShotsAvailable()) <= 0) {
    resetRewards = true;
    stepPending_ = true;  // the run is lost: only leaving is left until the new one
    After(NewRunAfterLossDelay, false, [this] { StartGame(); });
  }
  miniGameState = MiniGameState::ShowingPanel;
}

// ---- the panel ----

void DealOrNoDeal::MiniGamePanel_OnPanelUpdated() {
  PlaySound(swooshSFX);
  UpdateRewards();
  SetProgress();
}

// Rows and set entries are matched by index. With four rows and a set of three entries, the fourth
// row is emptied; with no set, each row is. Rows are reset only on an introduction panel, so this
// refresh doesn't reset them between the throws of a run.
void DealOrNoDeal::UpdateRewards() {
  std::shared_ptr<Bundle> set = RunRewardSet();
  const bool introduction = panelController && panelController->IsIntroduction();
  for (size_t i = 0; i < rewardRows.size(); ++i) {
    RewardRow* row = rewardRows[i].get();
    if (!row) continue;
    if (set && i < set->Items.size()) {
      row->SetReward(set->Items[i], false);
    } else {
      row->SetEmpty();
    }
    if (introduction) row->ResetRow();
  }
}

// Puts the bar straight at the current position's fill, whereas UpdateProgress tweens to it. A
// position without a progress point leaves the bar unchanged.
void DealOrNoDeal::SetProgress() {
  if (currentPosition >= 0 && currentPosition < static_cast<int>(progressPoints.size()))
    UpdateProgressBar(progressPoints[static_cast<size_t>(currentPosition)]);
}

void DealOrNoDeal::UpdateProgressBar(float fill) {
  if (progressBar) progressBar->SetFillAmount(fill);
}

void DealOrNoDeal::UpdateProgress() {
  if (!progressBar || currentPosition < 0 || currentPosition >= static_cast<int>(progressPoints.size())) return;
  const float to = progressPoints[static_cast<size_t>(currentPosition)];
  ui::Image* bar = progressBar;
  // Stops a tween still running on this bar, since two would write different fills to it.
  MotionTweens::Kill(bar);
  MotionTweens::To<float>(
      bar, [bar] { return bar->fillAmount(); }, [bar](float f) { bar->SetFillAmount(f); }, to, ProgressTweenSeconds)
      .OnComplete([this] {
        if (RewardRow* row = Row(currentPosition)) row->Animate_Grow();
      });
}

void DealOrNoDeal::MiniGamePanel_OnPanelFinished() {
  // Introduction panels finish through this callback too, but have no outcome to animate, so
  // panels before the first result panel are ignored.
  if (!panelController || panelController->activePanel < MiniGamePanel::FirstResultPanel) return;
  RewardRow* row = Row(currentPosition);
  if (!row) return;
  row->SetNotClaimed(false);
  if (playerScored) {
    PlaySound(shotMadeSFX);
    row->Animate_ShotMade();
  } else {
    PlaySound(stageFailedSFX);
    row->Animate_ShotMissed();
  }
  row->Animate_Grow();
}

// ---- claiming, doubling down, leaving ----

void DealOrNoDeal::Btn_ClaimReward() {
  // Only a made shot wins its row.
  if (stepPending_ || !playerScored) return;
  stepPending_ = true;
  if (panelController) panelController->HidePanel();
  if (MainUI* hud = Hud()) {
    SetShown(hud->emotePanel, false);
    SetShown(hud->inputPanel, false);
  }
  miniGameState = MiniGameState::ShowingPanel;
  // Clears the win as soon as it is used, so this made shot can't be claimed or doubled down
  // again.
  ResetPlayerScored();
  After(ClaimDelay, false, [this] { ClaimReward(); });
}

void DealOrNoDeal::ClaimReward() {
  std::shared_ptr<Bundle> set = RunRewardSet();
  const auto position = static_cast<size_t>(currentPosition);
  // The catalogue's set can be absent or shorter than the ladder. The run then restarts without a
  // reward, which also releases stepPending_; returning alone would leave the buttons locked.
  if (!set || position >= set->Items.size()) {
    Log::Error(Log::Text("Shoot-out: the reward set has no entry for row ", currentPosition, "; nothing is granted"));
    currentPosition = 0;
    StartGame();
    return;
  }
  const BundleItem entry = set->Items[position];
  if (!MainGameDataHolder::ShowRewardsInPackPopup) {
    Log::Error("Shoot-out: the scene has no pack popup to grant the claim; nothing is granted");
    currentPosition = 0;
    StartGame();
    return;
  }
  // Set before the popup opens, so that its closing is recognised as the end of this claim.
  // ChestController_PanelReset ignores a popup closed while no claim is open.
  claimingRewards = true;
  RewardClaimed.Raise(entry);
  MainGameDataHolder::ShowRewardsInPackPopup({Reward(entry)}, 0, 1, nullptr, false, true);
}

void DealOrNoDeal::ChestController_PanelReset() {
  if (!claimingRewards) return;
  claimingRewards = false;
  currentPosition = 0;
  StartGame();
}

void DealOrNoDeal::Btn_DoubleDown() {
  // Only a made shot below the top moves up the ladder.
  if (stepPending_ || !playerScored || currentPosition >= LastPosition) return;
  stepPending_ = true;
  MoveToNextStage();
}

void DealOrNoDeal::MoveToNextStage() {
  // The row being left must shrink before the increment, as Row would otherwise return the new
  // one.
  if (RewardRow* row = Row(currentPosition)) row->Animate_Shrink();
  ++currentPosition;
  PlaySound(advanceSFX);
  // Uses the new position: moving from 0 to 1 with the default points tweens the bar from 0 to
  // 0.334. The row reached grows once the tween completes.
  UpdateProgress();
  After(DoubleDownShotDelay, true, [this] {
    StartShot();
    if (panelController) panelController->HidePanel();
    miniGameState = MiniGameState::Playing;
    ResetPlayerScored();
    SetUpThrowInputBtn(true);
  });
}

void DealOrNoDeal::Btn_LoadMenu() {
  miniGameState = MiniGameState::ShowingPanel;
  MainSceneLoader::ChangeScene(MenuScene);
}

}  // namespace slamvik
