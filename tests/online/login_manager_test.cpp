#include "src/online/login_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/main_scene_loader.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class LoginTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
    loader = GameObject::Create("Loader")->AddComponent<MainSceneLoader>();
    login = GameObject::Create("Login")->AddComponent<LoginManager>();
    successes = LoginManager::OnLoginSuccess.Subscribe([this] { ++raised; });
  }
  void TearDown() override {
    successes.Disconnect();
    RuntimeTest::TearDown();
  }
  MainGameDataHolder* holder = nullptr;
  MainSceneLoader* loader = nullptr;
  LoginManager* login = nullptr;
  ScopedConnection successes;
  int raised = 0;
};

TEST_F(LoginTest, AReturningUserFinishesOnceAndTheOverlayCloses) {
  EXPECT_EQ(LoginManager::Current(), login);
  holder->ProfileData->userProfile->userStage = 2;
  loader->OpenSceneTransition("");
  login->FinishLogin(false);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(login->loggedIn);
  EXPECT_FALSE(loader->transitionOpen);
  login->FinishLogin(false);
  EXPECT_EQ(raised, 1) << "finished already";
  login->FinishLogin(true);
  EXPECT_EQ(raised, 2) << "forced";
}

TEST_F(LoginTest, ANewUserIsNotMarkedLoggedInYet) {
  holder->ProfileData->userProfile->userStage = 1;
  loader->OpenSceneTransition("");
  login->FinishLogin(false);
  login->FinishLogin(false);
  EXPECT_EQ(raised, 2) << "the first-run stages finish the login again later";
  EXPECT_FALSE(login->loggedIn);
  EXPECT_TRUE(loader->transitionOpen);
}

}  // namespace
}  // namespace slamvik::testing
