#pragma once
// How the user signed in: as a guest (the default, taken without asking on a first start)
// or with the social network, which adds the account's name and picture. The method is
// stored (under the digest of "AuthenticationMethod") and kept across runs; finishing a
// login hands on to LoginManager::FinishLogin. Published in FBLogin::Current().

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class FBLogin final : public SingleInstance<FBLogin> {
 public:
  enum class AuthenticationMethod { Not_Authenticated = 0, Guest = 1, Facebook = 2 };
  static constexpr const char* AuthenticationMethodKey = "AuthenticationMethod";

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // Called once by the login's progress at its end.
  void Login();
  void FinishLogin(AuthenticationMethod auth);
  void GuestLogin() { FinishLogin(AuthenticationMethod::Guest); }
  void FacebookConnect();
  void FacebookDisconnect();
  // The stored method; 0 when none is.
  static AuthenticationMethod StoredMethod();

  bool persistent = false;
  bool initializeOnLoad = true;
  Ref<GameObject> buttonPanel;
  bool facebookInitialised = false;
  bool facebookLoggedIn = false;
  std::string fbId;
  std::string firstName;
  std::string lastName;
  bool nameReceived = false;
  bool profilePictureReceived = false;
  bool loginComplete = false;

  static inline Event<> OnFacebookLogin;
  static inline Event<> OnFacebookLogout;
  static inline Event<> OnFacebookInit;

 private:
  void InitComplete();
  void GetFacebookUserData();
  void DataArrived();
};

}  // namespace slamvik
