/*
 * Runs the login against a local game server in fixed frames and watches it through the success
 * event, the logged status lines and the stored sign-in method. The first tests call FinishLogin
 * directly, while the flow tests let the component go through its stages by itself as server
 * answers arrive. Login time is counted in frames, so faults can be set and cleared at chosen
 * moments. The last two tests add the social login to the same object and follow the method it
 * stores.
 */
#include "src/online/login_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/sdk/social_login.h"
#include "src/online/fb_login.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/match/content_roots.h"
#include "tests/support/game_server_fixture.h"

namespace slamvik::testing {
namespace {

// Puts the profile holder, the transition overlay and the login into one scene, in that order, and
// counts each success event in raised.
class LoginTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    AddTestContentRoots();
    holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
    loader = BuildSceneTransition();
    login = GameObject::Create("Login")->AddComponent<LoginManager>();
    successes = LoginManager::OnLoginSuccess.Subscribe([this] { ++raised; });
  }
  void TearDown() override {
    // The handler counts into this fixture, so it is cut before the base class tears the objects
    // down.
    successes.Disconnect();
    GameServerTest::TearDown();
  }
  MainGameDataHolder* holder = nullptr;
  MainSceneLoader* loader = nullptr;
  LoginManager* login = nullptr;
  ScopedConnection successes;
  int raised = 0;
};

// With userStage at 2 the first call sets finishedLogin, and that flag turns a second unforced
// call into a no-op. Passing true gets past the flag and raises the event again.
TEST_F(LoginTest, AReturningUserFinishesOnceAndTheOverlayCloses) {
  EXPECT_EQ(LoginManager::Current(), login);
  holder->ProfileData->userProfile->userStage = 2;
  loader->OpenSceneTransition("");
  login->FinishLogin(false);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(login->finishedLogin);
  StepSeconds(1);  // the close plays out
  EXPECT_FALSE(loader->gameObject().activeSelf());
  login->FinishLogin(false);
  EXPECT_EQ(raised, 1) << "finished already";
  login->FinishLogin(true);
  EXPECT_EQ(raised, 2) << "forced";
}

// With userStage at 1 finishedLogin stays false, so two unforced calls raise two events, and the
// overlay remains open even after the second in which it would have closed.
TEST_F(LoginTest, ANewUserIsNotMarkedLoggedInYet) {
  holder->ProfileData->userProfile->userStage = 1;
  loader->OpenSceneTransition("");
  login->FinishLogin(false);
  login->FinishLogin(false);
  EXPECT_EQ(raised, 2) << "the first-run stages finish the login again later";
  EXPECT_FALSE(login->finishedLogin);
  StepSeconds(1);
  EXPECT_TRUE(loader->gameObject().activeSelf());
}

// The staged progress against the fixture's check page, frame by frame.
class LoginFlowTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    statuses = engine::Log::OnMessage().Subscribe([this](engine::LogLevel, const std::string& line) {
      // The prefix "Login: " is seven characters long, so "Login: Loading menu" is kept as
      // "Loading menu" and other log lines are skipped.
      if (line.rfind("Login: ", 0) == 0) lines.push_back(line.substr(7));
    });
  }
  void TearDown() override {
    statuses.Disconnect();
    LoginTest::TearDown();
  }
  // Frames of 1/60 s up to `seconds` of the login's time, letting answers in between them.
  void RunTo(float seconds) {
    // The elapsed time is kept between calls, so the argument is a moment since the start and not
    // a length: RunTo(2.5f) after RunTo(1.0f) runs 1.5 s more.
    while (elapsed < seconds) {
      // Server answers take real time while frames take none, so each frame first gives the
      // network a moment. Without it the login's seconds could pass before an answer came in.
      engine::HttpSystem::Current().WaitForActivity(2);
      Step();
      elapsed += 1.0f / 60.0f;
    }
  }
  size_t Checks() const {
    size_t n = 0;
    for (const auto& r : server->requests()) n += r.path == "Check.php";
    return n;
  }
  ScopedConnection statuses;
  std::vector<std::string> lines;
  float elapsed = 0;
};

TEST_F(LoginFlowTest, StagesRunWhileTheServerAnswersAndRestartWithoutIt) {
  holder->ProfileData->userProfile->userStage = 2;
  holder->initialised = true;  // the profile has loaded
  RunTo(1.0f);
  EXPECT_EQ(lines, std::vector<std::string>{"Connecting to server"});
  RunTo(2.5f);
  EXPECT_EQ(lines.back(), "Checking for user profile");
  // From here the check page answers 503. By 4.2 s the login has to show the missing connection
  // and be back at timer zero, not waiting in the stage it had reached.
  server::GameServer::Fault down;
  down.status = 503;
  server->SetFault(server::GameServer::CheckPage, down);
  RunTo(4.2f);
  EXPECT_EQ(lines.back(), LoginManager::NoConnectionText);
  EXPECT_EQ(login->loginTimer, 0.0f);
  EXPECT_FALSE(login->loggedIn);
  server->ClearFaults();
  RunTo(6.0f);
  EXPECT_EQ(lines.back(), "Connecting to server") << "the stages start again";
  RunTo(12.0f);
  // Compares the last three lines, because the earlier ones hold the first attempt and the outage.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Connecting to server", "Checking for user profile", "Loading menu"}));
  EXPECT_TRUE(login->loggedIn);
  EXPECT_EQ(raised, 1) << "finished once, by the login's end";
  EXPECT_TRUE(login->finishedLogin);
}

// Were checks sent by frame, 900 would go out here. Three seconds at one per second give about
// three, and the bounds leave one either way for the start and the end.
TEST_F(LoginFlowTest, ChecksGoOutOncePerSecondHoweverFastTheFrames) {
  for (int frame = 0; frame < 900; ++frame) {  // three seconds at 300 frames a second
    engine::HttpSystem::Current().WaitForActivity(1);
    Step(1, 1.0f / 300.0f);
  }
  EXPECT_GE(Checks(), 2u);
  EXPECT_LE(Checks(), 4u);
}

TEST_F(LoginFlowTest, AFirstStartIsAGuestAndALaterOneKeepsItsMethod) {
  auto* social = login->gameObject().AddComponent<FBLogin>();
  holder->ProfileData->userProfile->userStage = 2;
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Not_Authenticated);
  RunTo(6.0f);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Guest) << "stored without a press";
  // Overwrites the guest entry with 2, which reads back as Facebook below, to imitate a later
  // start with a stored method.
  Utility_PlayerPrefs::SaveIntMD5(FBLogin::AuthenticationMethodKey, 2);
  social->Login();
  EXPECT_EQ(raised, 2) << "a later start finishes at once, forced";
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Facebook) << "and keeps the stored method";
}

// Connects first without a user and then with one, so the same component goes from guest to
// Facebook and, on disconnecting, back to guest and not to the unauthenticated state.
TEST_F(LoginFlowTest, ASocialLoginThatIsCancelledFinishesAsAGuest) {
  auto* social = login->gameObject().AddComponent<FBLogin>();
  holder->ProfileData->userProfile->userStage = 2;
  social->FacebookConnect();  // the stand-in has no user: the login comes back cancelled
  RunTo(0.5f);
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Guest);
  SocialUser user;
  user.id = "fb-7";
  user.firstName = "Ann";
  user.lastName = "Lee";
  user.picture = {1, 1, {255, 0, 0, 255}};
  SocialLogin::Current().SetUser(user);
  int logins = 0;
  // Declared after the counter it refers to, so it disconnects before the counter goes away.
  ScopedConnection c = FBLogin::OnFacebookLogin.Subscribe([&] { ++logins; });
  social->FacebookConnect();
  RunTo(1.5f);
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Facebook);
  EXPECT_EQ(social->fbId, "fb-7");
  EXPECT_EQ(social->firstName + " " + social->lastName, "Ann Lee");
  EXPECT_EQ(logins, 1);
  social->FacebookDisconnect();
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Guest);
  EXPECT_FALSE(social->facebookLoggedIn);
}

}  // namespace
}  // namespace slamvik::testing
