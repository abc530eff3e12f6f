#pragma once
// The shoot-out ("DealOrNoDeal"): the user's player, alone, throws from four positions in
// turn for a ladder of four rewards from the current free or golden reward set. A run costs
// one shot (free while one is left, else golden); after a made throw the user claims the
// row's reward (shown and granted by the pack popup) or doubles down for the next row at no
// cost; a miss loses the run unless another shot is paid to try the same position again.
// Every subscription it makes goes with it.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/match/mini_game_controller.h"
#include "src/profile/bundle.h"

namespace engine::ui {
class Image;
}

namespace slamvik {

class BasketBallController;
class RewardRow;

class DealOrNoDeal final : public MiniGameController {
 public:
  struct ShotPosition {
    int xPos = 0;  // the player's spawn x on the court
    bool premium = false;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"xPos", &ShotPosition::xPos}, JsonField{"premium", &ShotPosition::premium}};
    }
  };
  enum class MiniGameState { Playing, ShowingPanel };

  static constexpr float UserThrowCoolDownSeconds = 3;
  static constexpr float NextShotDelay = 0.5f, CatchDelay = 1, ResetCatchDelay = 0.5f;
  static constexpr float BallOffset = 0.5f, ResetBallOffset = 0.9f;
  static constexpr float ThrowButtonDelay = 0.5f;  // real seconds
  static constexpr float MissResultDelay = 0.5f, NewRunAfterLossDelay = 4;
  static constexpr float ClaimDelay = 0.35f, ProgressTweenSeconds = 0.3f, DoubleDownShotDelay = 2;
  static constexpr int LastPosition = 3;
  static constexpr int GoldenMadePanel = 4, FreeMadePanel = 2;

  static constexpr auto JsonFields() {
    using D = DealOrNoDeal;
    return std::tuple{JsonField{"shots", &D::shots},
                      JsonField{"camAnchorPosition0", &D::camAnchorPosition0},
                      JsonField{"camAnchorPosition1", &D::camAnchorPosition1},
                      JsonField{"camAnchorPosition2", &D::camAnchorPosition2},
                      JsonField{"camAnchorPosition3", &D::camAnchorPosition3},
                      JsonField{"progressPoints", &D::progressPoints},
                      JsonField{"aspectRatioSplit", &D::aspectRatioSplit},
                      JsonField{"wideFov", &D::wideFov},
                      JsonField{"tallFov", &D::tallFov},
                      JsonField{"setAspectRationOnStart", &D::setAspectRationOnStart},
                      JsonField{"swooshSFX", &D::swooshSFX},
                      JsonField{"shotMissedSFX", &D::shotMissedSFX},
                      JsonField{"stageFailedSFX", &D::stageFailedSFX},
                      JsonField{"advanceSFX", &D::advanceSFX},
                      JsonField{"shotMadeSFX", &D::shotMadeSFX}};
  }
  static auto LayoutRefs() {
    using D = DealOrNoDeal;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"panelController", &D::panelController},
                      LayoutRef{"canvasScaler", &D::canvasScaler},
                      LayoutRef{"rewardRows", &D::rewardRows},
                      LayoutRef{"progressBar", &D::progressBar},
                      LayoutRef{"continueButtonGO", &D::continueButtonGO},
                      LayoutRef{"continueLabelGO", &D::continueLabelGO}};
  }
  static auto LayoutCalls() {
    using D = DealOrNoDeal;
    using ui::LayoutCall;
    return std::tuple{LayoutCall{"Btn_StartGame", &D::Btn_StartGame},
                      LayoutCall{"Btn_ClaimReward", &D::Btn_ClaimReward},
                      LayoutCall{"Btn_DoubleDown", &D::Btn_DoubleDown}, LayoutCall{"Btn_LoadMenu", &D::Btn_LoadMenu},
                      LayoutCall{"Btn_Cancel", &D::Btn_Cancel}};
  }

  // A claim handed to the pack popup, for the headless report.
  static inline Event<BundleItem> RewardClaimed;

  void Start() override;
  void OnDestroy() override;

  void GameplayController_PlayerPoolUpdated() override;
  void GameplayController_OnBallSpawned() override;
  void StartGame() override;

  void Btn_StartGame();
  void Btn_ClaimReward();
  void Btn_DoubleDown();
  void Btn_LoadMenu();
  void Btn_Cancel() {}

  void OnPlayerScored(bool leftFacingTeam);
  void OnPlayerMissed(bool leftFacingTeam);
  void OnBallThrown(PlayerMotor* motor);
  void OnBallGrabbed(PlayerMotor* motor);
  void MiniGamePanel_OnPanelUpdated();
  void MiniGamePanel_OnPanelFinished();
  void ChestController_PanelReset();
  void MainGameDataHolder_OnLuckyShootoutUpdated() {}

  void StartMiniGame();
  void StartShot();
  void NextShot();
  void ResetGame();
  void DelayResetGame();
  void ClaimReward();
  void MoveToNextStage();
  void UpdateRewards();
  void SetProgress();
  void UpdateProgress();
  void UpdateProgressBar(float fill);
  void SetCameraPos(int position);
  void EnableShotButton();
  void SetUpThrowInputBtn(bool on);
  void RemoveBallListeners();
  void ResetPlayerScored();

  // The reward set of the run's kind (golden or free): the catalogue's current one.
  std::shared_ptr<Bundle> RunRewardSet() const;

  std::vector<ShotPosition> shots;
  bool playerScored = false, ballThrown = false;
  Ref<BasketBallController> ballController;
  Vector3 camAnchorPosition0{0, 0, -19}, camAnchorPosition1{1.4f, 0, -21}, camAnchorPosition2{2.8f, 0.54f, -23},
      camAnchorPosition3{5.6f, 0.54f, -23};
  bool claimingRewards = false;
  MiniGameState miniGameState = MiniGameState::Playing;
  std::vector<Ref<RewardRow>> rewardRows;
  Ref<ui::Image> progressBar;
  std::vector<float> progressPoints{0, 0.334f, 0.667f, 1.0f};
  Ref<GameObject> continueButtonGO, continueLabelGO;
  std::string swooshSFX = "ShortWhoosh", shotMissedSFX = "ShootoutMiss", stageFailedSFX = "ShootoutFail",
              advanceSFX = "ShootoutAdvance", shotMadeSFX = "ShootoutMade";
  bool resetRewards = false;  // nothing reads it

 private:
  // Runs `call` after `seconds` (real seconds when `realTime`), while the shoot-out lives.
  void After(float seconds, bool realTime, std::function<void()> call);
  Routine CallAfter(float seconds, bool realTime, std::function<void()> call);
  RewardRow* Row(int position) const;
  void PlaySound(const std::string& name) const;

  std::vector<ScopedConnection> ballConnections_;
  // A paid shot, a double down or a claim is under way: the panel's buttons wait for the
  // next panel, so one press pays once and one made shot moves up or claims once.
  bool stepPending_ = false;
  bool resultPending_ = false;  // a miss's result panel is on its way
};

}  // namespace slamvik
