// The online popups' layouts build with their behaviours bound: the server-profile popup
// shows its name and opens after the login, the connection-lost panel hangs on its monitor,
// the promo panel finds its parts, and the login buttons follow the social account.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/sdk/social_login.h"
#include "engine/ui/ui_layout.h"
#include "src/online/connection_monitor.h"
#include "src/online/fb_button.h"
#include "src/online/fb_login.h"
#include "src/online/login_manager.h"
#include "src/online/online_layout_types.h"
#include "src/online/promo_code_controller.h"
#include "src/online/server_data_popup.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// Sets up what a layout needs before it can be built: the runtime, the content roots and the
// registered layout types, in that order. UiLayout is reached through static calls, so Forget is
// called at both ends of a test rather than relying on the fixture object's lifetime.
class OnlineLayoutsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    ui::UiLayout::Forget();
    RegisterOnlineLayoutTypes();
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    RuntimeTest::TearDown();
  }
  // A failed build is reported here with the loader's errors, but only as a non-fatal failure, and
  // the null is still returned. Each caller therefore needs its own ASSERT before it dereferences
  // the result.
  GameObject* Build(const char* path) {
    GameObject* built = ui::UiLayout::Build(path);
    EXPECT_NE(built, nullptr) << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    return built;
  }
};

TEST_F(OnlineLayoutsTest, EveryOnlineLayoutLoads) {
  for (const char* path :
       {"UI/Popups/ServerData", "UI/Popups/ConnectionLost", "UI/Popups/PromoCode", "UI/Login/LoginButtons"})
    EXPECT_NE(ui::UiLayout::Load(path), nullptr)
        << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
}

TEST_F(OnlineLayoutsTest, TheServerProfilePopupShowsItsNameOnceLoggedIn) {
  LoginManager* login = GameObject::Create("Login")->AddComponent<LoginManager>();
  // Disabled, so the test drives the login by hand. Raising OnLoginSuccess and setting loggedIn
  // are two separate steps, and the test looks at the popup between them.
  login->SetEnabled(false);
  GameObject* built = Build("UI/Popups/ServerData");
  ASSERT_NE(built, nullptr);
  Step();
  ServerDataPopup* popup = ServerDataPopup::Current();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->popupPanelController && popup->usernameLabel && popup->usernameTxtLabel);
  EXPECT_FALSE(popup->popupPanelController->CurrentState());
  // The name reaches both labels at once, while the opening is put off until OnLoginSuccess is
  // raised.
  popup->ShowPopup("Kim");
  EXPECT_EQ(popup->usernameLabel->text(), "Kim");
  EXPECT_EQ(popup->usernameTxtLabel->text(), "Kim");
  EXPECT_FALSE(popup->popupPanelController->CurrentState()) << "not before the login";
  LoginManager::OnLoginSuccess.Raise();
  EXPECT_TRUE(popup->popupPanelController->CurrentState());
  Log::SetEchoToStderr(false);
  // Closed again so that the next ShowPopup has something to prove. The event has already been
  // raised, but loggedIn is still false, so the popup must stay shut.
  popup->popupPanelController->HidePanel();
  popup->ShowPopup("Kim");
  EXPECT_FALSE(popup->popupPanelController->CurrentState()) << "the staged login has not finished";
  login->loggedIn = true;
  popup->ShowPopup("Kim");
  EXPECT_TRUE(popup->popupPanelController->CurrentState()) << "after the login: at once";
}

TEST_F(OnlineLayoutsTest, TheConnectionLostPanelAndThePromoPanelFindTheirParts) {
  GameObject* lost = Build("UI/Popups/ConnectionLost");
  GameObject* promo = Build("UI/Popups/PromoCode");
  ASSERT_TRUE(lost && promo);
  Step();
  ConnectionMonitor* monitor = lost->GetComponent<ConnectionMonitor>();
  ASSERT_NE(monitor, nullptr);
  ASSERT_TRUE(monitor->connectionLostPanel);
  EXPECT_FALSE(monitor->connectionLostPanel->CurrentState());
  auto* controller = promo->GetComponent<PromoCodeController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->panelOpener && controller->inputField && controller->statusLabel);
  // ShowPanel has two effects to check: it sets the status label to the prompt and opens the panel
  // through panelOpener.
  controller->ShowPanel();
  EXPECT_EQ(controller->statusLabel->text(), PromoCodeController::EnterCodeText);
  EXPECT_TRUE(controller->panelOpener->panelOpen);
}

TEST_F(OnlineLayoutsTest, TheLoginButtonsFollowTheSocialAccount) {
  GameObject* alone = Build("UI/Login/LoginButtons");
  ASSERT_NE(alone, nullptr);
  Step();
  // The Face children are what gets hidden. The button objects above them are looked up separately
  // further down for their clicks.
  for (const char* face : {"GuestButton/Face", "FacebookButton/Face", "LogoutButton/Face"})
    EXPECT_FALSE(ui::FindByPath(*alone, face)->activeSelf()) << face << ": hidden without an FBLogin";
  // The first copy goes before the FBLogin and the second copy are made, so that the later checks
  // concern one set of buttons.
  Destroy(alone);
  Step();

  SocialUser user;
  user.id = "fb-1";
  user.picture.width = user.picture.height = 4;
  // The account has to be in place before the click, since the login takes its user from
  // SocialLogin.
  SocialLogin::Current().SetUser(user);
  FBLogin* social = GameObject::Create("FBLogin")->AddComponent<FBLogin>();
  GameObject* buttons = Build("UI/Login/LoginButtons");
  ASSERT_NE(buttons, nullptr);
  Step(3);
  GameObject* connect = ui::FindByPath(*buttons, "FacebookButton/Face");
  GameObject* logout = ui::FindByPath(*buttons, "LogoutButton/Face");
  EXPECT_TRUE(connect->activeSelf());
  EXPECT_FALSE(logout->activeSelf());
  // Logging in takes some frames, hence the steps before the checks. Logging out is checked
  // straight after its click with no step between, so it must take effect, faces included, within
  // the call.
  ui::FindByPath(*buttons, "FacebookButton")->GetComponent<ui::Button>()->onClick.Invoke();
  Step(10);
  ASSERT_TRUE(social->facebookLoggedIn);
  EXPECT_FALSE(connect->activeSelf());
  EXPECT_TRUE(logout->activeSelf());
  ui::FindByPath(*buttons, "LogoutButton")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_FALSE(social->facebookLoggedIn);
  EXPECT_TRUE(connect->activeSelf());
  EXPECT_FALSE(logout->activeSelf());
  // Logging out must also put the stored method back to Guest, not just clear the flag in memory.
  EXPECT_EQ(FBLogin::StoredMethod(), FBLogin::AuthenticationMethod::Guest);
}

}  // namespace
}  // namespace slamvik::testing
