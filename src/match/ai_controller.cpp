/*
 * Plays a basketball player by pressing the same two buttons a user has. Start turns the user's
 * experience, win ratio and the score into a skill, and the skill into ranges for how long buttons
 * stay down and up; the play style sets how often and from where to shoot. Update then alternates
 * between a held button and a pause, and each pause ends in Decide, which heads for the basket
 * with the ball or for a target x without it. Throws run on a timer of their own beside the hops.
 */
#include "src/match/ai_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_controller.h"
#include "src/match/player_motor.h"
#include "src/match/team_ai_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/player.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
// A new target this close to the body still counts as ahead.
constexpr float TargetLead = 1.4f;
// Below the basket's height minus this, a holder still hops.
constexpr float LowMargin = 0.5f;
// A falling ball whose landing is this far from height 0 keeps the remembered x.
constexpr float LandingMargin = 0.5f;
// Hops shorten within this distance of the target.
constexpr float NearTarget = 5;
// Games a user must have played before the win ratio counts.
constexpr int MinGamesForRatio = 6;
constexpr float UnknownWinRatio = 0.5f;
// Floor for the skill, also used where the configured maximum is lower than this.
constexpr float MinSkill = 0.1f;
// The boost is divided by ten when applied, so the score moves the skill by at most 0.3 either
// way.
constexpr float MaxScoreBoost = 3;
// The lead has to be greater than this, so 2 points do not count and 3 do.
constexpr float SecondHalfTrail = 2;
// The charge a boosted opponent releases at: just short of a full second.
constexpr float BoostedCharge = 0.999f;
// The thresholds lie short of the baskets: a right basket at x = 15 gives 15 - 3 = 12 on the right
// and -2 - 12 = -14 on the left.
constexpr float BasketThresholdOffset = 3;
constexpr float LeftThresholdOffset = 2;
// Used in a whole-number division, so level 499 adds 0 to the win ratio and level 500 adds 1.
constexpr int LevelsPerStyleStep = 500;

float TargetX(const Ref<GameObject>& target) { return target ? target->transform().position().x : 0.0f; }

// A uniform draw between two ends in either order; a degenerate range gives its one value.
float Draw(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return std::isfinite(a) ? a : (std::isfinite(b) ? b : 0.0f);
  return a == b ? a : Random::Range(std::min(a, b), std::max(a, b));
}

const UserProfile* Profile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->ProfileData ? holder->ProfileData->userProfile.get() : nullptr;
}

// The two distances count only when `distances` is set; otherwise the controller keeps those it
// has.
struct ShootingTimers {
  float minInterval, maxInterval;
  bool distances;
  float minDistance, maxDistance;
  bool fixedCharge;
};
ShootingTimers TimersFor(AIPlayStyle style) {
  switch (style) {
    case AIPlayStyle::NeverShooter:
      return {5.5f, 6.6f, false, 0, 0, false};
    case AIPlayStyle::RareShooter:
      return {4.0f, 6.3f, false, 0, 0, false};
    case AIPlayStyle::NormalShooter:
      return {1.3f, 6.6f, false, 0, 0, false};
    case AIPlayStyle::OftenShooter:
      return {0.5f, 1.3f, true, 4.5f, 23, true};
    case AIPlayStyle::AlwaysShooter:
      return {0.14f, 0.3f, true, 6, 26, true};
  }
  // A value outside the enum plays as a NormalShooter.
  return {1.3f, 6.6f, false, 0, 0, false};
}
}  // namespace

// ---- set-up ----

void AI_Controller::Awake() {
  userControl_ = GetComponent<PlayerController>();
  if (!Motor) Motor = gameObject().GetComponentInChildren<PlayerMotor>(true);
  // Positions are measured at the motor's object rather than at the root.
  if (Motor && !AIBody) AIBody = &Motor->gameObject();
}

void AI_Controller::Start() {
  GameplayController* gc = GameplayController::Current();
  if (gc) Debugging = gc->debugging;
  if (gc && !teamAIController) teamAIController = gc->teamAIController;
  if (TeamAIController* team = teamAIController) {
    auto& list = team->playerAIControllers;
    if (std::none_of(list.begin(), list.end(), [this](const Ref<AI_Controller>& c) { return c.get() == this; }))
      list.emplace_back(this);
  }
  FindBall();
  AI_RequireInput = true;
  // A zero or negative horizontal scale counts as shooting left, in line with the mirrored scale
  // the spawner gives left-facing players.
  ShootingLeft = !(transform().localScale().x > 0);
  const bool left = FacingLeft();
  if (gc && left) gc->activeAITeamPlayer = this;

  const UserProfile* profile = Profile();
  const int played = profile ? profile->gamesPlayed : 0;
  const int won = profile ? profile->gamesWon : 0;
  const int leftScore = gc ? gc->leftTeamScore : 0;
  const int rightScore = gc ? gc->rightTeamScore : 0;
  // Against a regular user who leads late in the match, the opponents speed up.
  const int halfLength = gc && gc->gameDetails ? gc->gameDetails->GameLengthInSeconds() / 2 : 0;
  // Needs at least 6 games played, less than half the match on the clock and a left-side lead
  // above 2: 20 to 17 qualifies, 19 to 17 does not. Without game details the half length is 0 and
  // the clock test fails for any time from 0 up.
  secondHalfAISkillBoost = played >= MinGamesForRatio && gc && gc->_currentGameTime < static_cast<float>(halfLength) &&
                           static_cast<float>(leftScore - rightScore) > SecondHalfTrail;
  // Set before the skill and the play style are worked out, as both read it. The minimum of games
  // also rules out a division by zero.
  gameWinRatio = played < MinGamesForRatio ? UnknownWinRatio : static_cast<float>(won) / static_cast<float>(played);

  float skill = AdjustAISkillLevel(profile ? static_cast<float>(profile->currentXP) : 0.0f, played);
  AISkillLevel = Mathf::Clamp(skill, MinSkill, std::max(MinSkill, maxAISkillLevel));
  // Changes AISkillLevel, so it has to come before SetDifficulty and SetAIScoringPercentage use
  // it.
  DuringGameSkillBooster(rightScore, leftScore);

  SetDifficulty(AISkillLevel);
  if (!left) SetControlTimers();
  // Comes before SetAIScoringPercentage, which needs the style chosen here.
  CheckAIPlayStyle();
  SetAIScoringPercentage(AISkillLevel, aiPlayStyle);

  if (gc && gc->rightNetTarget) {
    Vector3 target = gc->rightNetTarget->transform().position();
    RHSNetThresholdx = target.x - BasketThresholdOffset;
    NetThresholdy = target.y;
    LHSNetThresholdx = -LeftThresholdOffset - RHSNetThresholdx;
  }
  gizmoCol = Color(Random::value(), Random::value(), Random::value(), 0.25f);
}

// A player handed to the computer must not keep hopping on the user's last press.
void AI_Controller::OnEnable() {
  ReleaseBoth();
  AI_RequireInput = true;
}

bool AI_Controller::FacingLeft() const {
  // The motor's flag wins; the root's scale only serves when there is no motor.
  if (PlayerMotor* m = Motor) return m->facingLeft;
  return transform().localScale().x < 0;
}

float AI_Controller::BodyX() const { return AIBody ? AIBody->transform().position().x : transform().position().x; }

// The zone is centred on where the player stands now. A threshold of 12 shared by three players
// gives each a radius of 4; a count below 1 is taken as 1.
void AI_Controller::SetZoningDetails(int playerCount) {
  zonePositionX = transform().position().x;
  zoneRadius = RHSNetThresholdx / static_cast<float>(std::max(playerCount, 1));
}

void AI_Controller::FindBall() {
  GameplayController* gc = GameplayController::Current();
  _ballController = gc ? gc->ballRef.get() : nullptr;
  BallRef = _ballController ? &_ballController->gameObject() : nullptr;
}

bool AI_Controller::GameActive() const {
  GameplayController* gc = GameplayController::Current();
  // Having no ball counts as inactive, which lets the decisions run only with one.
  return _ballController && gc && gc->gameState != GameState::Ended;
}

bool AI_Controller::BallHeldByMyTeam() const {
  BasketBallController* ball = _ballController;
  return ball && ball->BallHeldByMyTeam(FacingLeft());
}

bool AI_Controller::BallIsInMyZone() const {
  // Tests the remembered ball x, which DoNotHaveBall may hold back, not the live one. Both edges
  // count as inside.
  return _ballPositionX >= zonePositionX - zoneRadius && _ballPositionX <= zonePositionX + zoneRadius;
}

void AI_Controller::SetNetPositions(float xNetPos, float netHeight) {
  RHSNetThresholdx = xNetPos;
  LHSNetThresholdx = -LeftThresholdOffset - xNetPos;
  NetThresholdy = netHeight;
}

// ---- difficulty ----

float AI_Controller::ExperienceSkillPart(float xp) {
  // Each band of experience rises in a straight line and meets the next: 150 gives 1.9 + 0.1 = 2,
  // 200 gives 0.5 + 2 = 2.5, and from 950 on the result stays at 7. A negative or non-finite value
  // gives 1.
  if (!std::isfinite(xp) || xp < 0) return 1;
  if (xp < 150) return Maths::Normalize(0.0f, 150.0f, 0.0f, 1.9f, xp) + 0.1f;
  if (xp < 250) return Maths::Normalize(150.0f, 250.0f, 0.0f, 1.0f, xp) + 2;
  if (xp < 550) return Maths::Normalize(250.0f, 550.0f, 0.0f, 1.0f, xp) + 3;
  if (xp < 660) return Maths::Normalize(550.0f, 660.0f, 0.0f, 1.0f, xp) + 4;
  if (xp < 792) return Maths::Normalize(660.0f, 792.0f, 0.0f, 1.0f, xp) + 5;
  if (xp < 950) return Maths::Normalize(792.0f, 950.0f, 0.0f, 1.0f, xp) + 6;
  return 7;
}

// A mean of 50 gives 1, 75 gives 4 and 100 gives 7.
float AI_Controller::StatSkillPart(float meanStat) { return Maths::Normalize(50.0f, 100.0f, 1.0f, 7.0f, meanStat); }

float AI_Controller::AdjustAISkillLevel(float currentXP, int gamesPlayed) {
  // The catalogue player's stats; a player without one plays on the motor's own.
  float mean = 0;
  PlayerMotor* m = Motor;
  if (m && m->playerID) {
    const Player& p = *m->playerID;
    mean = static_cast<float>(p.Speed + p.Jumping + p.Handling + p.Shooting) / 4.0f;
  } else if (m) {
    mean = static_cast<float>(m->Speed + m->Jumping + m->Handling + m->Shooting) / 4.0f;
  }
  float e = ExperienceSkillPart(currentXP);
  // Only left-facing players get harder for a user who wins often, and only once the ratio rests
  // on enough games.
  if (gamesPlayed >= MinGamesForRatio && gameWinRatio > gameWinRatioTreshold && FacingLeft())
    e += gameWinRatioSkillBoostAmount;
  // Experience weighs four times as much as the stats: a mean of 75 and 200 experience give 0.2 *
  // 4 + 0.8 * 2.5 = 2.8.
  return 0.2f * StatSkillPart(mean) + 0.8f * e;
}

void AI_Controller::DuringGameSkillBooster(int rightTeamScore, int leftTeamScore) {
  scoreDifferenceForAI = rightTeamScore - leftTeamScore;
  float b = 0;
  // Smaller differences change nothing. With a threshold of 5, a right side 10 points ahead gives
  // 10 / -5 = -2 and lowers the skill by 0.2; 10 points behind raises it by 0.2.
  if (AIWiningTreshold != 0 && std::abs(scoreDifferenceForAI) >= std::abs(AIWiningTreshold))
    b = static_cast<float>(scoreDifferenceForAI) / static_cast<float>(-AIWiningTreshold);
  duringGameSkillBoost = Mathf::Clamp(b, -MaxScoreBoost, MaxScoreBoost);
  // Adds to the present skill, so repeated calls build up until a limit stops them.
  AISkillLevel = Mathf::Clamp(AISkillLevel + duringGameSkillBoost / 10, MinSkill, std::max(MinSkill, maxAISkillLevel));
}

void AI_Controller::SetDifficulty(float difficulty) {
  float d = difficulty;
  // A difficulty above the top is set just under it, which keeps the blend factor below from going
  // negative.
  if (d > maxAISkillLevel) d = maxAISkillLevel - 0.1f;
  const bool left = FacingLeft();
  if (left) {
    // Turns the scale round so that more skill means shorter pauses: a difficulty of 7 gives c = 1
    // and an upHardHigh of 0.1, a difficulty of 1 gives c = 7 and 0.2.
    float c = 8 - d;
    upEasyLow = Maths::Normalize(1.0f, 7.0f, 0.2f, 0.4f, c);
    upEasyHigh = Maths::Normalize(1.0f, 7.0f, 0.5f, 1.0f, c);
    upHardLow = Maths::Normalize(1.0f, 7.0f, 0.05f, 0.1f, c);
    upHardHigh = Maths::Normalize(1.0f, 7.0f, 0.1f, 0.2f, c);
  }
  // 1 at no skill, 0 at the top; a zero top leaves the hard values.
  float f = maxAISkillLevel > 0 ? (maxAISkillLevel - d) / maxAISkillLevel : 0.0f;
  adjustedAISkillLevel = maxAISkillLevel - d;
  // Blends from the hard value at f = 0 to the easy one at f = 1. With 0.2 as hard, 0.05 as easy
  // and f = 0.5, the result is 0.125.
  auto limit = [f](float hard, float easy) { return hard + f * (easy - hard); };
  downLowLimit = limit(downHardLow, downEasyLow);
  downHighLimit = limit(downHardHigh, downEasyHigh);
  upLowLimit = limit(upHardLow, upEasyLow);
  upHighLimit = limit(upHardHigh, upEasyHigh);
  // An amount of 2 halves the time a button is held and quarters the pauses. The test for a
  // positive amount keeps the divisions valid.
  if (secondHalfAISkillBoost && left && gameWinRatio >= 0.5f && aiSkillBoostAmount > 0) {
    downLowLimit /= aiSkillBoostAmount;
    downHighLimit /= aiSkillBoostAmount;
    upLowLimit /= 2 * aiSkillBoostAmount;
    upHighLimit /= 2 * aiSkillBoostAmount;
  }
}

void AI_Controller::SetControlTimers() {
  // A team controller's settings replace all eight values; the numbers further down serve only a
  // player without one.
  if (TeamAIController* team = teamAIController) {
    downEasyLow = team->downEasyLow;
    downEasyHigh = team->downEasyHigh;
    downHardLow = team->downHardLow;
    downHardHigh = team->downHardHigh;
    upEasyLow = team->upEasyLow;
    upEasyHigh = team->upEasyHigh;
    upHardLow = team->upHardLow;
    upHardHigh = team->upHardHigh;
    return;
  }
  // Easy play taps briefly with long pauses, hard play holds longer with short ones.
  downEasyLow = 0.05f;
  downEasyHigh = 0.1f;
  downHardLow = 0.2f;
  downHardHigh = 0.3f;
  upEasyLow = 0.4f;
  upEasyHigh = 1;
  upHardLow = 0.1f;
  upHardHigh = 0.2f;
}

void AI_Controller::CheckAIPlayStyle() {
  if (!FacingLeft()) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // The first opponent to get here stores its style and later ones read it back, so the whole side
  // plays alike.
  if (holder && holder->isOpponentPlayStyleStored) {
    aiPlayStyle = holder->opponentAIPlayStyle;
  } else {
    const UserProfile* profile = Profile();
    int level = profile ? profile->userLevel : 1;
    // The tests below run from the lowest limit up and the first match wins, so the limits must
    // ascend. A sum at or above the last one leaves the style as it was.
    float a = gameWinRatio + static_cast<float>(level / LevelsPerStyleStep);
    if (a < neverShooterMaxPercentage)
      aiPlayStyle = AIPlayStyle::NeverShooter;
    else if (a < rareShooterMaxPercentage)
      aiPlayStyle = AIPlayStyle::RareShooter;
    else if (a < normalShooterMaxPercentage)
      aiPlayStyle = AIPlayStyle::NormalShooter;
    else if (a < oftenShooterMaxPercentage)
      aiPlayStyle = AIPlayStyle::OftenShooter;
    else if (a < alwaysShooterMaxPercentage)
      aiPlayStyle = AIPlayStyle::AlwaysShooter;
    if (holder) holder->StoreOpponentAIPlayStyle(aiPlayStyle);
  }
  SetAIShootingTimers(aiPlayStyle);
}

void AI_Controller::SetAIShootingTimers(AIPlayStyle style) {
  ShootingTimers t = TimersFor(style);
  minShootingInterval = t.minInterval;
  maxShootingInterval = t.maxInterval;
  if (t.distances) {
    minShootingDistance = t.minDistance;
    maxShootingDistance = t.maxDistance;
  }
  usePreDefinedChargeThrowTime = t.fixedCharge;
}

void AI_Controller::SetAIScoringPercentage(float skill, AIPlayStyle style) {
  // Gives how far past the middle of the good-shot window to hold the throw: 0.35 at skill 0,
  // 0.175 at 3.55 and nothing at 7.1. An AlwaysShooter misses the middle by ten times as much. The
  // other styles never read the value.
  float charge = Maths::Normalize(0.0f, 7.1f, 0.35f, 0.0f, skill);
  if (style == AIPlayStyle::OftenShooter)
    preDefinedChargeThrowTime = charge;
  else if (style == AIPlayStyle::AlwaysShooter)
    preDefinedChargeThrowTime = 10 * charge;
}

// ---- per frame ----

void AI_Controller::Update() {
  if (!GameActive() || PlaysTheUsersPlayer()) return;
  PlayerMotor* m = Motor;
  if (!m || !AIBody) return;
  const float dt = Time::deltaTime();

  // With the body at x = 5, a target at 4 still gives Right because 4 + 1.4 is greater than 5; a
  // target at 3 gives Left.
  nextJump = _targetPositionX + TargetLead > BodyX() ? JumpSide::Right : JumpSide::Left;
  // A left-facing player reacts to a change of side at once instead of waiting for its timer.
  if (nextJump != currentJumpSide && FacingLeft()) Decide();

  // AI_RequireInput is true during the pause between presses and false while a press runs. Each
  // state counts down its own timer, and the end of one starts the other.
  if (AI_RequireInput) {
    buttonUpDuration -= dt;
    if (buttonUpDuration <= 0) Decide();
  } else {
    buttonDownDuration -= dt;
    if (buttonDownDuration <= 0) {
      ReleaseBoth();
      AI_RequireInput = true;
      buttonUpDuration = Draw(upLowLimit, upHighLimit);
    }
  }

  // The shooting timer stands still during a charge, and a charge begun here is first compared
  // with its release time on a later frame.
  if (!m->chargingThrow) {
    TickShooting(dt);
  } else if (m->chargeThrowTimer >= nextThrowChargeTime) {
    m->TryThrowBall();
    m->PlayerController_OnButtonChange(false, false);
    currentJumpSide = JumpSide::Right;
    buttonUpDuration = Draw(upLowLimit, upHighLimit);
  }
}

// The user's controlled player runs its computer control for a moment after its start only so
// that the start runs; pressing or charging then would move the user's player at every spawn.
bool AI_Controller::PlaysTheUsersPlayer() const {
  PlayerController* user = userControl_;
  GameplayController* gc = GameplayController::Current();
  return user && user->enabled() && !(gc && gc->computerPlaysUserSide);
}

bool AI_Controller::SideMayThrow() const {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return false;
  PlayerController* user = userControl_;
  // An enabled user control puts the player under the user side's permission, otherwise the
  // computer side's applies.
  return user && user->enabled() ? gc->userPlayerCanThrow : gc->aiPlayerCanThrow;
}

bool AI_Controller::InShootingRange() const {
  // The distance is signed and turns negative past the threshold, so a positive minimum also stops
  // shots from beyond it.
  float d = ShootingLeft ? BodyX() - LHSNetThresholdx : RHSNetThresholdx - BodyX();
  return d >= minShootingDistance && d <= maxShootingDistance;
}

void AI_Controller::TickShooting(float dt) {
  if (!SideMayThrow() || !InShootingRange()) return;
  // Runs only while a throw is allowed and in range; leaving the range pauses it without a reset.
  shootingIntervalTimer -= dt;
  if (shootingIntervalTimer > 0) return;
  PlayerMotor* m = Motor;
  m->TryStartThrow();
  // The late-match boost overrides the fixed charge of the two eager styles, and the remaining
  // styles draw a random one.
  if (secondHalfAISkillBoost)
    nextThrowChargeTime = BoostedCharge;
  else if (usePreDefinedChargeThrowTime)
    nextThrowChargeTime = preDefinedChargeThrowTime + (m->minGoodShotInSeconds + m->maxGoodShotInSeconds) / 2;
  else
    nextThrowChargeTime = Draw(throwHoldLow, throwHoldHigh);
  shootingIntervalTimer = Draw(minShootingInterval, maxShootingInterval);
}

void AI_Controller::Decide() {
  PlayerMotor* m = Motor;
  if (m && m->hasBall)
    DoHasBall();
  else
    DoNotHaveBall();
}

// Starts the hold timer even where no button was pressed, so a decision to do nothing also lasts
// for a while.
void AI_Controller::StartPress() {
  buttonDownDuration = Draw(downLowLimit, downHighLimit);
  AI_RequireInput = false;
}

void AI_Controller::Press(bool right) {
  if (PlayerMotor* m = Motor) m->PlayerController_OnButtonChange(right, true);
  // Remembered so that Update can tell when the wanted side differs from the last press.
  currentJumpSide = right ? JumpSide::Right : JumpSide::Left;
}

void AI_Controller::ReleaseBoth() {
  PlayerMotor* m = Motor;
  if (!m) return;
  m->PlayerController_OnButtonChange(false, false);
  m->PlayerController_OnButtonChange(true, false);
}

// ---- decisions ----

void AI_Controller::DoHasBall() {
  PlayerMotor* m = Motor;
  if (!m) return;
  // Back to full strength, as MoveTowardsTargetPosition may have lowered it during the chase for
  // the ball.
  m->forceCorrectionToCatchBall = 1;
  if (m->chargingThrow) return;
  Vector3 body = AIBody ? AIBody->transform().position() : transform().position();
  // With NetThresholdy at 3, hops go on only while the body is below 2.5.
  const bool low = body.y < NetThresholdy - LowMargin;
  // Towards the basket until past its threshold, then back off; exactly on it, no press.
  if (low) {
    const float threshold = ShootingLeft ? LHSNetThresholdx : RHSNetThresholdx;
    if (body.x < threshold)
      Press(true);
    else if (body.x > threshold)
      Press(false);
  }
  StartPress();
  if (GameplayController* gc = GameplayController::Current()) gc->activeAITeamPlayer = this;
}

void AI_Controller::DoNotHaveBall() {
  BasketBallController* ball = _ballController;
  if (!ball) return;
  const bool free = !ball->Owner;
  bool keep = false;
  if (FacingLeft() && free) {
    // A loose ball that is falling towards a landing off the floor keeps its last remembered x, so
    // the player does not run after the live position.
    Vector2 landing = ball->BallDestinationCalculator();
    keep = ball->direction.y < 0 && std::fabs(landing.y) > LandingMargin;
  }
  if (!keep) _ballPositionX = ball->transform().position().x;

  const bool mine = ball->BallHeldByMyTeam(FacingLeft());
  // Going home to the zone's centre is the default, and it stands whenever the player's own team
  // holds the ball.
  float target = zonePositionX;
  if (!mine) {
    if (BallIsInMyZone()) {
      target = _ballPositionX;
    } else {
      GameplayController* gc = GameplayController::Current();
      PlayerController* user = gc ? gc->activeUserTeamPlayer.get() : nullptr;
      bool userAway = user && user->playerDistanceToNet != PlayerDistanceToNet::CloseToNet;
      // The player placed nearest the centre line leaves its zone for the ball while the user's
      // active player is away from the basket. The spawner's default first position, x = 2, falls
      // within this band.
      if (userAway && zonePositionX > 0 && zonePositionX < 2.5f) target = _ballPositionX;
    }
  }
  _targetPositionX = target;
  MoveTowardsTargetPosition();
  StartPress();
}

void AI_Controller::MoveTowardsTargetPosition() {
  PlayerMotor* m = Motor;
  if (!m) return;
  float dx = _targetPositionX + tempDistOffSet - BodyX();
  bool right = dx >= 0;
  // Near the target the hops shorten.
  bool near = right ? dx < NearTarget : dx >= -NearTarget;
  m->forceCorrectionToCatchBall = near ? std::fabs(dx) / 10 : 1.0f;
  Press(right);
}

// ---- regions ----

AIDistanceToNet AI_Controller::CheckPlayerPosAndUpdateRegion() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || !AIBody) return aiDistanceToNet;
  bool left = FacingLeft();
  // The factor mirrors the left side so that both directions get a positive distance in front of
  // the basket: a left basket at -15 and a body at -5 give 15 - 5 = 10.
  facingLeftFactor = left ? -1.0f : 1.0f;
  netPos_X = TargetX(left ? gc->leftNetTarget : gc->rightNetTarget) * facingLeftFactor;
  regionDeciderToNet = netPos_X - AIBody->transform().position().x * facingLeftFactor;
  // The present region is passed in along with the distance, so the result can depend on where the
  // player was before.
  DistanceToNet region =
      ClassifyDistanceToNet(regionDeciderToNet, closeRegionTreshold, farRegionTreshold,
                            CourtRegionScale(gc->PlayersPerTeam()), ToDistanceToNet(aiDistanceToNet));
  // Converts by number, so the two enums must keep their values in step.
  aiDistanceToNet = static_cast<AIDistanceToNet>(region);
  return aiDistanceToNet;
}

PlayerZoneForPoints AI_Controller::CheckPlayerPosAndUpdateScoreZone_AI() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || !AIBody) return aiPlayerZoneForPoints;
  // Measured to the left basket whichever way the player faces.
  float d = std::fabs(TargetX(gc->leftNetTarget) - AIBody->transform().position().x);
  // The line moves closer as the court scale grows, and a player exactly on it is still in the
  // two-point area.
  bool beyond = d > threePointLinex3 / CourtRegionScale(gc->PlayersPerTeam());
  aiPlayerZoneForPoints = beyond ? PlayerZoneForPoints::TriplePoinsArea : PlayerZoneForPoints::DoublePointsArea;
  return aiPlayerZoneForPoints;
}

}  // namespace slamvik
