#pragma once
// A league (or other) match in a fresh runtime: the game-data holder kept across scenes, the
// game type in the cross-scene settings and "Gamescene" loaded. The match places its players
// and baskets (the court's floor is not loaded); AddPlayer adds plain objects with a motor.
// At kick-off the ball is parked out of play: kinematic, below the height at which a ball
// forgets the ground, so a test decides when it lands. Tests using it link the menu too: a
// match returns to the menu scene.

#include <functional>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/match_scenes.h"
#include "src/match/player_motor.h"
#include "src/menu/menu_scene.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/match_end_animator.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class MatchTest : public RuntimeTest {
 protected:
  static constexpr float Frame = 1.0f / 60.0f;
  static constexpr float ParkedBallY = -3;

  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    RegisterMenuScene();
    RegisterLockerRoomLayoutTypes();  // the display's faces
    RegisterGameScene();
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    RuntimeTest::TearDown();
  }

  // Loads the match scene; `rules` may change the holder's rules before the set-up reads them.
  GameplayController* LoadMatch(int gameType = 1, const std::function<void(BaseGameSettings&)>& rules = {}) {
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    if (rules) rules(*holder->gameSettings());
    GameSettings::Current()->SetInt(GameSettings::GameTypeKey, gameType);
    SceneManager::LoadScene(GameSceneName);
    gc = GameplayController::Current();
    return gc;
  }

  // Steps frames until the condition holds; false when `seconds` of real time pass first.
  bool StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int n = static_cast<int>(seconds / Frame); n > 0; --n) {
      if (condition()) return true;
      Step(1, Frame);
    }
    return condition();
  }
  bool StepToState(GameState state, float seconds = 10) {
    return StepUntil([&] { return gc->gameState == state; }, seconds);
  }
  // Set-up, count-in and kick-off of a league match.
  void KickOff() {
    ASSERT_TRUE(StepToState(GameState::Playing));
    ParkBall();
  }
  void ParkBall() {
    Rigidbody2D* body = ball() ? ball()->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
    ball()->transform().SetPosition({0, ParkedBallY, 0});
    ASSERT_TRUE(StepUntil([&] { return body->position().y < ParkedBallY + 0.1f; }, 0.5f));
  }

  PlayerMotor* AddPlayer(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* motor = go->AddComponent<PlayerMotor>();
    gc->_playerGOList.push_back(go);
    return motor;
  }
  BasketBallController* ball() const { return gc->ballRef; }

  // What a basket does to the flow: the clock is held and the outcome is scheduled.
  void Basket(int left, int right) {
    gc->leftTeamScore = left;
    gc->rightTeamScore = right;
    gc->_pauseTimer = true;
    gc->SetActorsActive(false);
    gc->UpdateGameState();
  }
  // The ball lands: it is on the ground and tells the match.
  void BallLands() {
    ball()->grounded = true;
    gc->BuzzerBallGrounded();
  }
  void RunClockOut() {
    gc->_currentGameTime = 0.05f;
    Step(6, Frame);
  }

  MainGameDataHolder* holder = nullptr;
  GameplayController* gc = nullptr;
};

}  // namespace slamvik::testing
