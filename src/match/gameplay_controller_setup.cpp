// The match controller's set-up of baskets, players and ball, holding and releasing the
// players, and control switching to the user's player nearest the ball.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/value_tweens.h"
#include "src/match/actor_spawner.h"
#include "src/match/ai_controller.h"
#include "src/match/ball_spawner.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/match_scenes.h"
#include "src/match/net_controller.h"
#include "src/match/net_spawner.h"
#include "src/match/player_controller.h"
#include "src/match/player_motor.h"
#include "src/match/team_ai_controller.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_player.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
constexpr int MaxOpponentTrainingLevel = 10;
constexpr float MinReactionDelay = 0.001f;
constexpr float MiniGameReleaseAgainSeconds = 0.5f;

PlayerMotor* MotorOf(GameObject* player) { return player ? player->GetComponentInChildren<PlayerMotor>() : nullptr; }

// A catalogue starter player not yet on the side, else any starter, else any player.
std::shared_ptr<Player> FallbackPlayer(const std::vector<std::shared_ptr<UserPlayer>>& side) {
  ItemCollection* catalogue = ItemCollection::Current();
  auto onSide = [&](int id) {
    return std::any_of(side.begin(), side.end(), [id](const auto& p) { return p && p->Player == id; });
  };
  std::shared_ptr<Player> anyStarter;
  for (const auto& p : catalogue->Players) {
    if (!p || p->StarterItem != 1) continue;
    if (!onSide(p->Id)) return p;
    if (!anyStarter) anyStarter = p;
  }
  if (anyStarter) return anyStarter;
  return catalogue->Players.empty() ? nullptr : catalogue->Players.front();
}
}  // namespace

// ---- baskets ----

void GameplayController::SpawnNets() {
  if (leftNetTarget && rightNetTarget) return;
  NetSpawner* spawner = netSpawner;
  if (!spawner) {
    Log::Error("GameplayController: no basket spawner on the controller; the court has no baskets");
    return;
  }
  spawner->SetPlayersPerTeam(static_cast<float>(gameDetails->PlayersPerTeam()));
  auto place = [&](bool right) -> Ref<GameObject> {
    GameObject* basket = spawner->SpawnNet(right);
    NetController* net = basket ? basket->GetComponentInChildren<NetController>() : nullptr;
    if (!net) return nullptr;
    net->SetFacingDirection(right ? InPlayTeam::Right : InPlayTeam::Left);
    return net->throwTargetTransform;
  };
  rightNetTarget = place(true);
  leftNetTarget = place(false);
  spawner->ScaleCourt();
  // The court scene brings only the floor; the ends stand behind the baskets, wherever the
  // players per side put them.
  CreateCourtEndWalls(spawner->BasketX());
}

Vector2 GameplayController::GetTargetNetForThrow(bool facingLeft) const {
  const Ref<GameObject>& target = facingLeft ? leftNetTarget : rightNetTarget;
  return target ? Vector2(target->transform().position()) : Vector2::zero();
}

// ---- the two sides ----

void GameplayController::LoadUserPlayers() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (!profile) return;
  leftTeamList.clear();
  rightTeamList.clear();
  int budget = 0;
  if (profile->userTeam)
    for (int id : profile->userTeam->GetPlayerIds()) {
      auto owned = profile->userPlayers.find(id);
      if (owned == profile->userPlayers.end() || !owned->second) continue;
      const auto& player = owned->second;
      if (!player->player) player->Initialize(player->TrainingLevel);
      leftTeamList.push_back(player);
      budget += player->TrainingLevel;
    }
  // The opponents' levels together never exceed the user side's total.
  if (profile->opponentUserTeam)
    for (const auto& player : profile->opponentUserTeam->GetPlayers()) {
      if (!player) continue;
      int level = Random::Range(0, std::min(budget, MaxOpponentTrainingLevel));
      budget -= level;
      rightTeamList.push_back(UserPlayer::CreateInstance(player, 0, level));
    }
  Del_UserDataLoaded.Raise();
}

// A team with fewer players than the rules ask (a slot naming a player the user does not
// own, a new profile, no opponent yet) must still field a full side.
std::shared_ptr<UserPlayer> GameplayController::TeamListEntry(std::vector<std::shared_ptr<UserPlayer>>& list,
                                                              size_t index, const char* side) {
  if (index < list.size() && list[index]) return list[index];
  std::shared_ptr<Player> stand = FallbackPlayer(list);
  if (!stand) {
    Log::Error(Log::Text("The ", side, " side has no player for position ", index + 1,
                         " and the catalogue has none to stand in"));
    return nullptr;
  }
  Log::Warning(Log::Text("The ", side, " side's team has no player for position ", index + 1, "; the starter player ",
                         stand->Id, " (", stand->FirstName, " ", stand->SecondName, ") stands in"));
  auto entry = UserPlayer::CreateInstance(stand, 0, 1);
  if (index < list.size())
    list[index] = entry;
  else
    list.push_back(entry);
  return entry;
}

void GameplayController::SpawnTeams(const SpawnOne& spawn) {
  ActorSpawner* spawner = actorSpawner;
  if (!spawner) {
    Log::Error("GameplayController: no actor spawner on the controller; no players placed");
    return;
  }
  const int perTeam = gameDetails->PlayersPerTeam();
  spawner->SetPlayersPerTeam(static_cast<float>(perTeam));
  for (int k = 0; k < perTeam; ++k) {
    auto index = static_cast<size_t>(k);
    if (spawnLeftTeam)
      if (GameObject* a = spawn(*spawner, TeamListEntry(leftTeamList, index, "left"), false, k))
        _playerGOList.push_back(a);
    if (spawnRightTeam)
      if (GameObject* a = spawn(*spawner, TeamListEntry(rightTeamList, index, "right"), true, k))
        _playerGOList.push_back(a);
  }
  PopulatePlayableGOList();
  SetActorsActive(false);
}

void GameplayController::SpawnPlayers() {
  SpawnTeams([](ActorSpawner& spawner, std::shared_ptr<UserPlayer> player, bool facingLeft, int k) {
    return spawner.SpawnActor(std::move(player), facingLeft, k, !facingLeft && k == 0);
  });
}

void GameplayController::SpawnMiniGamePlayer(int leftPlayerPos, int rightPlayerPos) {
  SpawnTeams([=](ActorSpawner& spawner, std::shared_ptr<UserPlayer> player, bool facingLeft, int k) {
    return spawner.SpawnMiniGameActor(std::move(player), facingLeft, facingLeft ? rightPlayerPos : leftPlayerPos,
                                      !facingLeft && k == 0);
  });
}

void GameplayController::PopulatePlayableGOList() {
  _playableTeamGoList.clear();
  _opponentplayableTeamGoList.clear();
  TeamAIController* team = teamAIController;
  if (team) team->playerAIControllers.clear();
  for (const auto& player : _playerGOList) {
    if (!player) continue;
    bool facesRight = player->transform().localScale().x > 0;
    if (facesRight == playerLeftTeam) {
      _playableTeamGoList.push_back(player);
    } else {
      _opponentplayableTeamGoList.push_back(player);
      if (team)
        if (auto* ai = player->GetComponentInChildren<AI_Controller>(true)) team->playerAIControllers.emplace_back(ai);
    }
  }
  if (team) team->SetDifficultyModifiers();
  OnPlayerPoolUpdated.Raise();
}

// ---- kick-off, holding and releasing ----

void GameplayController::SpawnKickOffBall(Vector2 at, float scale) {
  GameObject* ball = ballSpawner ? ballSpawner->SpawnBall(at.x, at.y, scale, false) : nullptr;
  if (CameraController* camera = CameraController::Current()) {
    camera->CameraReset();
    camera->BallSpawner_OnBallSpawned(ball);
  }
  ballRef = ball ? ball->GetComponent<BasketBallController>() : nullptr;
  Del_BallSpawned.Raise();
  SetActorBallRef();
}

void GameplayController::StartGame(Vector2 ballPosition, bool enableMovement) {
  SpawnKickOffBall(ballPosition, 0.9f);
  if (enableMovement) SetActorsActive(true);
  if (IsMiniGame())
    pendingReleases_.push_back(
        ValueTweens::DelayedCall(MiniGameReleaseAgainSeconds, [this] { SetActorsActive(true); }).SetTarget(this));
}

void GameplayController::SetActorBallRef() {
  for (const auto& player : _playerGOList)
    if (player)
      if (auto* ai = player->GetComponent<AI_Controller>()) ai->FindBall();
}

void GameplayController::CancelPendingReleases() {
  for (const TweenHandle& release : pendingReleases_) release.Kill();
  pendingReleases_.clear();
}

void GameplayController::SetActorsActive(bool active) {
  if (!active) CancelPendingReleases();
  std::erase_if(pendingReleases_, [](const TweenHandle& h) { return !h.active(); });
  for (const auto& player : _playerGOList) {
    PlayerMotor* motor = MotorOf(player);
    if (!motor) continue;
    if (!active) {
      motor->SetCanMove(false);
      continue;
    }
    if (!motor->facingLeft) {
      motor->SetCanMove(true);
      continue;
    }
    // The computer's reaction: up to half a second for the slowest, almost none for the fastest.
    int speed = motor->playerID ? motor->playerID->Speed : motor->Speed;
    float delay = Random::Range(MinReactionDelay, Maths::Normalize(1, 100, 0.005f, 0.5f, 101 - speed));
    Ref<PlayerMotor> released = motor;
    pendingReleases_.push_back(ValueTweens::DelayedCall(delay, [released] {
                                 if (PlayerMotor* m = released) m->SetCanMove(true);
                               }).SetTarget(player.get()));
  }
}

void GameplayController::ClearCurrentGame() {
  if (ballRef) Destroy(&ballRef->gameObject());
  ballRef = nullptr;
  if (particleController) particleController->ClearOnStartThrow();
  ClearPlayers();
}

void GameplayController::ClearPlayers() {
  CancelPendingReleases();
  for (auto it = _playerGOList.rbegin(); it != _playerGOList.rend(); ++it)
    if (*it) Destroy(it->get());
  _playerGOList.clear();
  _playableTeamGoList.clear();
  _opponentplayableTeamGoList.clear();
}

// ---- control switching ----

void GameplayController::TickCheckClosestTeammate(float tick) {
  _teamCheckTimer -= tick;
  if (_teamCheckTimer > 0 || _playerGOList.size() <= 1) return;
  _teamCheckTimer = TeamCheckSeconds;
  SetClosestPlayableActive();
}

void GameplayController::SetClosestPlayableActive() {
  BasketBallController* ball = ballRef;
  if (!ball) return;
  // The user's side faces right when it plays on the left.
  if (ball->BallHeldByMyTeam(!playerLeftTeam)) return;
  float lead = 0;
  if (predictClosestPlayerUsingBallVelocity)
    if (auto* body = ball->GetComponent<Rigidbody2D>()) lead = body->velocity().x / 2;
  const float aim = ball->transform().position().x + lead;
  GameObject* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& player : _playableTeamGoList) {
    if (!player || player->transform().childCount() == 0) continue;
    float d = std::fabs(aim - player->transform().GetChild(0)->position().x);
    if (d < best) {
      best = d;
      closest = player.get();
    }
  }
  if (closest) SetPlayerCharacter(closest);
}

bool GameplayController::SetPlayerCharacter(GameObject* player) {
  if (!player) return false;
  for (const auto& other : _playerGOList) {
    if (!other || other.get() == player) continue;
    if (auto* user = other->GetComponent<PlayerController>(); user && user->enabled()) user->SetEnabled(false);
    if (auto* ai = other->GetComponent<AI_Controller>()) ai->SetEnabled(true);
  }
  auto* user = player->GetComponent<PlayerController>();
  bool already = user && user->enabled();
  if (auto* ai = player->GetComponent<AI_Controller>()) ai->SetEnabled(computerPlaysUserSide);
  if (user) user->SetEnabled(true);
  return already;
}

}  // namespace slamvik
