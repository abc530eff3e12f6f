// The throw part of the player motor: the charge, the good window and the gauge, the release
// judgement, the aim and the hand-over to the ball.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/sdk/haptics.h"
#include "engine/ui/image.h"
#include "src/match/ai_controller.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_controller.h"
#include "src/match/player_motor.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/player_sfx_controller.h"
#include "src/presentation/power_indicator.h"
#include "src/profile/player.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
constexpr int MiniGameType = 3;
// Turns a charge time into gauge degrees: a window that opens at 0.4 s starts at 36 degrees, and
// one full second covers a quarter turn.
constexpr float DegreesPerSecond = 90;
// Bounds for the charge factor handed to the ball, not for the charge time. A perfect release
// skips the clamp and passes exactly 1.
constexpr float MinCharge = 0.01f, MaxCharge = 1.2f;
constexpr float TutorialGrouping = 0.010202f;
constexpr float MiniGameArmDelay = 0.15f;
constexpr float BallForearmThrowAngle = 120, BackForearmThrowAngle = 130;
// A quarter of a full circle each second, which is the same 90 degrees per second the window is
// worked out in. Change one without the other and the dial no longer agrees with the good region
// drawn on it.
constexpr float DialFillPerSecond = 0.25f;
// As a share of a full turn this is about 1.08 degrees, just wide enough to show as a line.
constexpr float PerfectLineFill = 0.003f;

float ClampCharge(float c) { return Mathf::Clamp(c, MinCharge, MaxCharge); }

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetFill(const Ref<ui::Image>& image, float fill) {
  // An unset image is skipped, as in the other setters here, so the gauge code can run with only
  // part of the display wired up.
  if (ui::Image* i = image) i->SetFillAmount(fill);
}
void SetLocalZ(const Ref<ui::Image>& image, float degrees) {
  if (ui::Image* i = image) i->transform().SetLocalEulerAngles({0, 0, degrees});
}
void SetLocalX(const Ref<ui::Image>& image, float x) {
  if (ui::Image* i = image) {
    Vector3 p = i->transform().localPosition();
    i->transform().SetLocalPosition({x, p.y, p.z});
  }
}
void StartThrowEffect(bool on) {
  GameplayController* gc = GameplayController::Current();
  GameplayParticleController* particles = gc ? gc->particleController.get() : nullptr;
  if (particles && particles->onStartThrow) particles->onStartThrow->SetActive(on);
}
}  // namespace

bool PlayerMotor::IsGameType(int a, int b) const {
  GameplayController* gc = GameplayController::Current();
  // With no current gameplay controller the answer is false, so callers fall through to their
  // ordinary, non-matching branch.
  return gc && (gc->gameType == a || gc->gameType == b);
}

// Sets how long a charge must last, per region, before the good window opens. SetGoodShotWindow
// copies one of these values on each call, so a change here shows up at the next charge step or
// release and not before.
void PlayerMotor::SclaeGaugeAndSetMinTimings() {
  if (IsGameType(MiniGameType)) {
    farRegion_MinGoodShotInSeconds = 0.7f;
    centerRegion_MinGoodShotInSeconds = 0.6f;
    closeRegion_MinGoodShotInSeconds = 0.5f;
  } else {
    farRegion_MinGoodShotInSeconds = 0.7f;
    centerRegion_MinGoodShotInSeconds = 0.4f;
    closeRegion_MinGoodShotInSeconds = 0.15f;
  }
}

// ---- the charge ----

bool PlayerMotor::TryStartThrow() {
  // Refused without the ball, before any state is touched, so a failed start leaves the previous
  // throw's values alone.
  if (!CheckHasBallForPhysics()) return false;
  StartThrowEffect(true);
  // The arms are turned directly by RotateArmsToThrowPosition during the charge. TryThrowBall
  // switches their physics on again when the ball goes or when a tutorial tap comes too early.
  SetArmsPhysicsActive(false);
  chargeThrowTimer = 0;
  // The charge is measured from this stamp and not by adding up frame times, so TryThrowBall can
  // work out the exact charge at the moment of release, even between two steps.
  chargeStartTime_ = Time::time();
  // A charge cut short by a grab never reached its release; its region is not this one's.
  regionDetected = false;
  isForcedThrowing = false;
  chargingThrow = true;
  return true;
}

// Fixes the thrower's region for the whole throw: moving during the charge does not change the
// window. A left-facing thrower is measured through its AI_Controller and a right-facing one
// through its PlayerController, each with its own stored distance, so readers must choose by
// facingLeft too.
void PlayerMotor::DetectRegionOnce() {
  if (regionDetected) return;
  if (facingLeft) {
    tempAIController = GetComponentInParent<AI_Controller>();
    if (AI_Controller* ai = tempAIController) tempAIDistToNet = ai->CheckPlayerPosAndUpdateRegion();
  } else {
    tempPlayerController = GetComponentInParent<PlayerController>();
    if (PlayerController* pc = tempPlayerController) tempPlayerDistToNet = pc->CheckPlayerPosAndUpdateRegion();
  }
  regionDetected = true;
}

void PlayerMotor::ChargeThrowStep() {
  // This looks at the timer left by the previous step, so the forced release comes on the step
  // after the limit is passed. The flag is set before TryThrowBall because the release itself
  // schedules its clearing.
  if (chargeThrowTimer >= maxThrowChargeTime + ForcedReleaseMargin) {
    isForcedThrowing = true;
    TryThrowBall();
    return;
  }
  // Never below 0, even if the clock reads earlier than the start stamp.
  chargeThrowTimer = std::max(0.0f, Time::time() - chargeStartTime_);
  // Arms stay put for the first moments of these two shot types, so a short tap does not swing
  // them. A mini-game charge at 0.10 s is still held; at 0.15 s the turn begins.
  bool held = (motorShotType == ShotType::MiniGameShot && chargeThrowTimer < MiniGameArmDelay) ||
              (motorShotType == ShotType::TutorialPerfectShot && chargeThrowTimer < gaugeTapDelayTime);
  rotateArmsAllowed = !held;
  if (rotateArmsAllowed && !isForcedThrowing) RotateArmsToThrowPosition();
  // Has to come before the gauge is drawn, because the next line reads the distance stored here.
  DetectRegionOnce();
  DrawThrowGauge(facingLeft ? ToDistanceToNet(tempAIDistToNet) : ToDistanceToNet(tempPlayerDistToNet));
}

void PlayerMotor::Update() {
  if (!chargingThrow || facingLeft) return;
  // Pulses on each frame spent strictly inside the window, for right-facing throwers only. The
  // timer and both bounds come from ChargeThrowStep, so the pulse follows the last step taken.
  if (chargeThrowTimer > minGoodShotInSeconds && chargeThrowTimer < maxGoodShotInSeconds)
    Haptics::Current().Pulse(HapticPulse::Medium);
}

// ---- the window and the gauge ----

// Each thrower's window comes from its own region and its own Shooting stat, so computer
// players and team-mates are judged on where they stand, with or without a display.
void PlayerMotor::SetGoodShotWindow(DistanceToNet dist) {
  // m is the window's opening time in seconds. f is how many degrees one point of applied shooting
  // ability adds to its width, so close shots are the most forgiving and far ones the least.
  float m = 0, f = 0;
  bool mini = IsGameType(MiniGameType);
  switch (dist) {
    case DistanceToNet::CloseToNet:
      m = closeRegion_MinGoodShotInSeconds;
      f = mini ? 2.0f : 3.0f;
      break;
    case DistanceToNet::Center:
      m = centerRegion_MinGoodShotInSeconds;
      f = mini ? 1.5f : 2.0f;
      break;
    case DistanceToNet::FarToNet:
      m = farRegion_MinGoodShotInSeconds;
      f = mini ? 1.15f : 1.0f;
      break;
    default:
      // An unknown region leaves the previous window in force instead of clearing it.
      return;
  }
  minGoodShotInSeconds = m;
  gaugeStart_Degree = DegreesPerSecond * m;
  gaugeFill_Max_Degree = DegreesPerSecond - DegreesPerSecond * m;
  // Without a playerID the last known ability is kept.
  if (playerID) playerShootingAbility = static_cast<float>(playerID->Shooting);
  playerAppliedShootingAbility = playerShootingAbility / playerShootingAbilityDivider;
  // From the centre in an ordinary game, 0.4 s gives a start of 36 degrees. An applied ability of
  // 10 times f = 2 adds 20, so the window ends at 56 degrees, which is about 0.622 s.
  gaugeEnd_Degree = gaugeStart_Degree + playerShootingAbility / playerShootingAbilityDivider * f;
  maxGoodShotInSeconds = gaugeEnd_Degree / DegreesPerSecond;
}

void PlayerMotor::DrawThrowGauge(DistanceToNet dist) {
  // Done before the display is looked up, so the window is still computed when there is no UI to
  // draw on.
  SetGoodShotWindow(dist);
  GameplayController* gc = GameplayController::Current();
  MainUI* ui = gc ? gc->mainUI.get() : nullptr;
  if (!ui) return;
  float lo = minGoodShotInSeconds, hi = maxGoodShotInSeconds;
  if (ui->isOnTopGaugeSelected) {
    // Fill is a share of the full circle, and 90 degrees is 0.25 of it. A window from 36 to 56
    // degrees fills 20 * 0.25 / 90, about 0.056.
    gaugeFillAmount = (gaugeEnd_Degree - gaugeStart_Degree) * 0.25f / DegreesPerSecond;
    SetLocalZ(ui->powerFillBarGoodShootGauge, -(gaugeStart_Degree + offSetDegrees));
    SetFill(ui->powerFillBarGoodShootGauge, gaugeFillAmount);
    // One degree before the middle of the window: for 36 to 56 degrees the line is placed at 45.
    // This only moves the drawing; JudgeRelease uses the true middle.
    perfectShotDegree = gaugeStart_Degree + (gaugeEnd_Degree - gaugeStart_Degree) / 2 - 1;
    SetLocalZ(ui->powerFillBar_PerfectLine, -(perfectShotDegree + offSetDegrees));
    SetFill(ui->powerFillBar_PerfectLine, PerfectLineFill);
  } else {
    // The bottom gauge is linear: a fill of 1 stands for one second and 100 units of x for the
    // same second. A window opening at 0.4 s therefore starts at x = 40.
    _gaugeFillAmount_Time = hi - lo;
    posStartX = 100 * lo;
    SetLocalX(ui->powerFillBarGoodShootGauge_Bottom, posStartX);
    SetFill(ui->powerFillBarGoodShootGauge_Bottom, _gaugeFillAmount_Time - perfectVisualCorrection);
    perfectShotInSec = (lo + hi) / 2 - perfectVisualCorrection;
    // Runs from 1 to 100 over one second, a slightly different scale from the good region's 0 to
    // 100.
    SetLocalX(ui->powerFillBar_PerfectLine_Bottom, 1 + 99 * perfectShotInSec);
  }
  // Cached once found, so the parent search is not repeated on each charge step.
  if (!ownControl_) ownControl_ = GetComponentInParent<PlayerController>();
  PlayerController* own = ownControl_;
  displayGauge = motorShotType != ShotType::TutorialPerfectShot || chargeThrowTimer > gaugeTapDelayTime;
  bool show = own && own->isPlayer1 && own->isActiveAndEnabled() && gc->gameState == GameState::Playing && displayGauge;
  // Other throwers stop here with their window already set. This does not hide a gauge that is
  // already up; that is ShowGauge(false)'s job.
  if (!show) return;
  GameObject* gauge = ui->isOnTopGaugeSelected ? ui->powerFiller.get() : ui->powerFiller_Bottom.get();
  if (gauge) {
    gauge->SetActive(true);
    if (auto* indicator = own->GetComponent<PowerIndicator>(); indicator && ui->mainGameCam) {
      Vector3 at =
          ui->isOnTopGaugeSelected ? indicator->powerIndicatorPositionOnTop() : indicator->powerIndicatorPosition();
      // Converted again on each step, so the gauge stays with the player while they move.
      gauge->transform().SetPosition(ui->mainGameCam->WorldToScreenPoint(at));
    }
  }
  if (ui->isOnTopGaugeSelected) {
    ui::Image* fill = ui->powerFillBar;
    if (fill)
      fill->SetFillAmount(fill->fillAmount() <= DialFillPerSecond ? DialFillPerSecond * chargeThrowTimer
                                                                  : DialFillPerSecond);
  } else {
    ui::Image* fill = ui->powerFillBar_Bottom;
    if (fill) fill->SetFillAmount(fill->fillAmount() <= 1 ? chargeThrowTimer : 1.0f);
  }
}

// ---- the release ----

PlayerMotor::ThrowRelease PlayerMotor::JudgeRelease(float t) const {
  // Reads the window left by the last SetGoodShotWindow call, which must be for this thrower's
  // current region. TryThrowBall makes that call just before.
  const float lo = minGoodShotInSeconds, hi = maxGoodShotInSeconds;
  const float mid = (lo + hi) / 2, h = perfectShotLineThickness;
  const bool mini = motorShotType == ShotType::MiniGameShot;
  // Turns ability round, so a better shooter gets a lower n: Shooting 100 becomes 1 and Shooting 1
  // becomes 100, the two ends of the input range.
  const float n = Maths::Normalize(1.0f, 100.0f, 0.0f, 2.0f, 101 - playerShootingAbility);
  ThrowRelease r;
  // Tested first and inclusive at both ends, so the perfect band wins wherever the bands overlap.
  // For a window of 0.4 to 0.622 s and a thickness of 0.02, it covers roughly 0.491 to 0.531 s.
  if (mid - h <= t && t <= mid + h) {
    r.grouping = mini ? 0.0f : Maths::Normalize(0.0f, 2.0f, 0.01f, 0.02f, n);
    r.charge = 1;
    r.deviation = ShotDeviation::NoDeviation;
  } else if ((lo <= t && t < mid - h) || (mid + h < t && t <= hi)) {
    r.grouping = Maths::Normalize(0.0f, 2.0f, 0.01f, 0.02f, n);
    r.charge =
        ClampCharge(mini ? Maths::Normalize(lo, hi, 0.95f, 1.05f, t) : Maths::Normalize(lo, hi, 0.997f, 1.003f, t));
    r.deviation = ShotDeviation::NormalRandomized;
  } else if (t < lo) {
    r.grouping = Maths::Normalize(0.0f, lo, 0.8f, 2.0f, n);
    r.charge = ClampCharge(Maths::Normalize(0.0f, lo, 0.85f, 0.925f, lo - t));
    r.deviation = ShotDeviation::ShortRandomized;
  } else if (t >= hi) {
    r.grouping = Maths::Normalize(hi, maxThrowChargeTime, 1.15f, 2.0f, n);
    r.charge = ClampCharge(Maths::Normalize(hi, maxThrowChargeTime, 1.05f, 1.15f, t));
    r.deviation = ShotDeviation::LongRandomized;
  } else {
    // Ordinary numbers are caught by the branches above; only a NaN time or bound gets here. The
    // last deviation is kept and the other values stay at their defaults.
    r.deviation = shotDeviation;
  }
  return r;
}

// Besides the aim point this sets ballThrowAngleMax, from 70 close in to 50 far out. It must run
// before the ball is thrown, since ThrowAtTarget is given that angle.
Vector2 PlayerMotor::CalculateTargetAccordingToPlayerDistance(DistanceToNet playerDist) {
  GameplayController* gc = GameplayController::Current();
  Vector2 p = gc ? gc->GetTargetNetForThrow(facingLeft) : Vector2::zero();
  switch (playerDist) {
    case DistanceToNet::CloseToNet:
      ballThrowAngleMax = 70;
      return {p.x - 0.275f, p.y + 1.28f};
    case DistanceToNet::Center:
      ballThrowAngleMax = 60;
      return {p.x - 0.4f, p.y + 1.3f};
    case DistanceToNet::FarToNet:
      if (IsGameType(MiniGameType) || motorShotType == ShotType::MiniGameShot) {
        ballThrowAngleMax = 55;
        return {p.x - 0.45f, p.y + 1.285f};
      }
      ballThrowAngleMax = 50;
      return {p.x - 0.5f, p.y + 1.3f};
  }
  // Any other region aims at the net point itself and keeps the previous maximum angle.
  return p;
}

void PlayerMotor::ShowGauge(bool show) {
  GameplayController* gc = GameplayController::Current();
  MainUI* ui = gc ? gc->mainUI.get() : nullptr;
  if (!ui) return;
  // Both gauges are switched, whichever is selected. Hiding also puts out the glow that a perfect
  // release lights, while showing leaves the glow as it is.
  SetActive(ui->powerFiller, show);
  SetActive(ui->powerFiller_Bottom, show);
  if (show) return;
  SetActive(ui->powerFillBar_SineGlow, false);
  SetActive(ui->powerFillBar_BottomSineGlow, false);
}

// Takes no argument so that Invoke can call it by name. Rename it together with the string in
// TryThrowBall.
void PlayerMotor::HideGaugesAfterThrow() { ShowGauge(false); }

bool PlayerMotor::TryThrowBall() {
  if (!chargingThrow) return false;
  // Cleared before the other checks, so one charge can lead to at most one release; a second call
  // returns false at the top.
  chargingThrow = false;
  if (!CheckHasBallForPhysics()) return false;
  BasketBallController* b = ball;
  if (!b) return false;
  StartThrowEffect(false);
  GameplayController* gc = GameplayController::Current();
  // A charge still running when the match ends gives no throw and counts no shot.
  if (gc && (gc->gameState == GameState::Ended || gc->_currentGameTime < 0)) return false;

  // Measured afresh, since the last charge step may be a frame old and the perfect band is narrow.
  const float t = std::max(0.0f, Time::time() - chargeStartTime_);
  chargeThrowTimer = t;
  // Covers a release that arrives before any charge step has run; otherwise the region is already
  // fixed and this does nothing.
  DetectRegionOnce();
  const DistanceToNet dist = facingLeft ? ToDistanceToNet(tempAIDistToNet) : ToDistanceToNet(tempPlayerDistToNet);
  SetGoodShotWindow(dist);
  // A tutorial tap before the window opens is called off: normal time returns, the ball stays in
  // hand and no shot is counted.
  if (motorShotType == ShotType::TutorialPerfectShot && t < minGoodShotInSeconds) {
    ShowGauge(false);
    Time::SetTimeScale(1);
    SetArmsPhysicsActive(true);
    return false;
  }
  if (thisRB2D) {
    // Pushes the thrower away from the side they face. With a power of 2, a speed of 3 becomes 1
    // when facing right and 5 when facing left; the vertical speed is untouched.
    Vector2 v = thisRB2D->velocity();
    thisRB2D->SetVelocity({v.x + (facingLeft ? _fadeAwayPower : -_fadeAwayPower), v.y});
  }
  tempDistToNet = dist;
  Vector2 aim = CalculateTargetAccordingToPlayerDistance(dist);

  ThrowRelease release = JudgeRelease(t);
  shotDeviation = release.deviation;
  if (gc) throwAccuracyMod = gc->gameDetails ? gc->gameDetails->throwChargeAccuracyMod : throwAccuracyMod;
  if (release.deviation == ShotDeviation::NoDeviation) {
    MainUI* ui = gc ? gc->mainUI.get() : nullptr;
    if (ui) SetActive(ui->isOnTopGaugeSelected ? ui->powerFillBar_SineGlow : ui->powerFillBar_BottomSineGlow, true);
    Haptics::Current().Pulse(HapticPulse::Success);
  }

  // Checked ahead of the tutorial shot, so in these two game types even that shot flies with its
  // judged values.
  if (IsGameType(1, 5)) {
    b->ThrowAtTarget(aim, release.grouping, release.charge, release.deviation, ballThrowAngleMax, facingLeft);
  } else if (motorShotType == ShotType::TutorialPerfectShot) {
    if (Time::timeScale() != 1) Time::SetTimeScale(1);
    // Ignores the judgement: once the window has opened, any tutorial release, even a late one,
    // flies as a perfect one.
    b->ThrowAtTarget(aim, TutorialGrouping, 1, ShotDeviation::NoDeviation, ballThrowAngleMax, facingLeft);
  } else {
    b->ThrowAtTarget(aim, release.grouping, release.charge, release.deviation, ballThrowAngleMax, facingLeft);
    Log::Debug(gc && gc->debugging,
               Log::Text("Throw: window ", minGoodShotInSeconds, " .. ", t, " .. ", maxGoodShotInSeconds, ", charge ",
                         release.charge, ", ", ShotDeviationName(release.deviation)));
  }

  if (PlayerCharacterSpriteController* look = playerCharacterSpriteController)
    look->DrawCharacterHands(HandPose::Closed, HandPose::Closed);
  if (gc) gc->AddShotTaken(!facingLeft);
  regionDetected = false;
  hasBall = false;
  // The forearms go back to their stored angles before arm physics resumes, so the limbs do not
  // start from the throw pose.
  if (ballForearm) ballForearm->transform().SetLocalEulerAngles({0, 0, _ballForearmStartRotation});
  if (backForearm) backForearm->transform().SetLocalEulerAngles({0, 0, _backforearmStartRotation});
  SetArmsPhysicsActive(true);
  if (playerSFXController) playerSFXController->OnThrow();
  Invoke("ClearForcedThrowing", gaugeDelayTime);
  Invoke("HideGaugesAfterThrow", 2 * gaugeDelayTime);
  return true;
}

// ---- the throw pose ----

float PlayerMotor::GetArmRotateMod(float targetRotation, const Quaternion& startRotation) {
  float angle = Quaternion::Angle(startRotation, Quaternion::Euler(0, 0, targetRotation));
  if (std::fabs(angle) < 1e-3f) return 5.5f;
  // Grows with the angle still to go: 60 degrees left gives 6.0 and 180 gives 7.0. The turn is
  // therefore quickest at the start and eases towards 5.5.
  return angle / 120 + 5.5f;
}

void PlayerMotor::RotateArmsToThrowPosition() {
  const float dt = Time::deltaTime();
  auto turn = [&](Transform* shoulder, Transform* forearm, float shoulderAngle, float forearmAngle) {
    if (!shoulder) return;
    _armRotateMod = GetArmRotateMod(shoulderAngle, shoulder->localRotation());
    // One step serves shoulder and forearm alike, set by the shoulder's remaining angle. With 60
    // degrees left, a speed of 50 and a frame of 0.02 s, it is 50 * 6 * 0.02 = 6 degrees.
    // RotateTowards stops at the target, so further calls hold the pose.
    float step = _armRotateSpeed * _armRotateMod * dt;
    shoulder->SetLocalRotation(
        Quaternion::RotateTowards(shoulder->localRotation(), Quaternion::Euler(0, 0, shoulderAngle), step));
    if (forearm)
      forearm->SetLocalRotation(
          Quaternion::RotateTowards(forearm->localRotation(), Quaternion::Euler(0, 0, forearmAngle), step));
  };
  turn(DunkArmHinge ? &DunkArmHinge->transform() : nullptr, ballForearm ? &ballForearm->transform() : nullptr,
       _ballArmThrowRotation, BallForearmThrowAngle);
  turn(NonDunkArmHinge ? &NonDunkArmHinge->transform() : nullptr, backForearm ? &backForearm->transform() : nullptr,
       _backArmThrowRotation, BackForearmThrowAngle);
}

}  // namespace slamvik
