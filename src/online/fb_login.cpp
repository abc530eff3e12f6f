/*
 * Signs the user in through SocialLogin and stores the chosen method in the preferences. A
 * connect, a finished initialisation and a received profile can each find a logged-in account;
 * they then take fbId and call GetFacebookUserData, whose two requests meet in DataArrived, which
 * raises OnFacebookLogin. FinishLogin hands on to LoginManager without waiting for the name or
 * picture.
 */
#include "src/online/fb_login.h"

#include "engine/core/game_object.h"
#include "engine/sdk/social_login.h"
#include "src/online/data_manager.h"
#include "src/online/login_manager.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

void FBLogin::Awake() {
  if (!ClaimInstance()) return;
  Listen(DataManager::OnProfileReceived, [this](const std::string&) {
    facebookLoggedIn = SocialLogin::Current().loggedIn();
    if (facebookLoggedIn) {
      fbId = SocialLogin::Current().accessTokenUserId();
      GetFacebookUserData();
    }
  });
  if (persistent) DontDestroyOnLoad(&gameObject());
  if (!initializeOnLoad) return;
  if (SocialLogin::Current().initialized())
    SocialLogin::Current().ActivateApp();
  else
    SocialLogin::Current().Initialize([this] { InitComplete(); }, this);
}

void FBLogin::OnApplicationPause(bool paused) {
  // Resuming gives another chance to initialise when the first attempt failed or was not made.
  if (!paused && !SocialLogin::Current().initialized())
    SocialLogin::Current().Initialize([this] { InitComplete(); }, this);
}

FBLogin::AuthenticationMethod FBLogin::StoredMethod() {
  return static_cast<AuthenticationMethod>(Utility_PlayerPrefs::loadIntMD5(AuthenticationMethodKey));
}

void FBLogin::InitComplete() {
  SocialLogin& social = SocialLogin::Current();
  if (!social.initialized()) {
    facebookInitialised = false;
    return;
  }
  social.ActivateApp();
  facebookInitialised = true;
  facebookLoggedIn = social.loggedIn();
  if (facebookLoggedIn) {
    loginComplete = false;
    fbId = social.accessTokenUserId();
    GetFacebookUserData();
  }
  OnFacebookInit.Raise();
}

void FBLogin::Login() {
  if (StoredMethod() != AuthenticationMethod::Not_Authenticated) {
    // The argument is true when a method was already stored, and false when FinishLogin has just
    // stored one.
    if (LoginManager* login = LoginManager::Current()) login->FinishLogin(true);
    return;
  }
  GuestLogin();
}

void FBLogin::FinishLogin(AuthenticationMethod auth) {
  if (buttonPanel) buttonPanel->SetActive(false);
  Utility_PlayerPrefs::SaveIntMD5(AuthenticationMethodKey, static_cast<int>(auth));
  if (LoginManager* login = LoginManager::Current()) login->FinishLogin(false);
}

void FBLogin::FacebookConnect() {
  SocialLogin::Current().LogInWithReadPermissions(
      {"email", "user_friends"},
      [this](const SocialLoginResult&) {
        facebookLoggedIn = SocialLogin::Current().loggedIn();
        // The outcome is read from the login state, not from the result, so an attempt that leaves
        // the account logged out ends as a guest login.
        if (!facebookLoggedIn) {
          GuestLogin();
          return;
        }
        fbId = SocialLogin::Current().accessTokenUserId();
        FinishLogin(AuthenticationMethod::Facebook);
        GetFacebookUserData();
      },
      this);
}

void FBLogin::FacebookDisconnect() {
  SocialLogin::Current().LogOut();
  facebookLoggedIn = false;
  // Runs before the event, so listeners already find Guest stored as the method.
  GuestLogin();
  OnFacebookLogout.Raise();
}

void FBLogin::GetFacebookUserData() {
  // Cleared before the requests go out, so flags left from an earlier fetch do not count toward
  // this one.
  nameReceived = false;
  profilePictureReceived = false;
  SocialLogin::Current().GraphGet(
      "me?fields=first_name,last_name",
      [this](const SocialGraphResult& r) {
        // A failed reply leaves its flag false, and DataArrived then keeps waiting.
        if (!r.error.empty()) return;
        if (auto it = r.fields.find("first_name"); it != r.fields.end()) firstName = it->second;
        if (auto it = r.fields.find("last_name"); it != r.fields.end()) lastName = it->second;
        nameReceived = true;
        DataArrived();
      },
      this);
  SocialLogin::Current().GraphGet(
      "/me/picture?type=large",
      [this](const SocialGraphResult& r) {
        if (!r.error.empty() || !r.picture) return;
        profilePictureReceived = true;
        DataArrived();
      },
      this);
}

void FBLogin::DataArrived() {
  // The replies may come in either order; the one that completes the pair raises the event.
  if (!nameReceived || !profilePictureReceived || loginComplete) return;
  loginComplete = true;
  OnFacebookLogin.Raise();
}

}  // namespace slamvik
