#pragma once
// The start-up login's progress on the transition overlay: while the server's check page
// answers, three stages ("Connecting to server", "Checking for user profile", then "Loading
// menu" or "Loading tutorial") run over about five seconds; without an answer the overlay
// reads "No connection to server!" and the stages start again once the server answers. Then
// the login is finished (through FBLogin when there is one). One per menu scene, published
// in LoginManager::Current().
//
// One check is in flight at a time, and at most one starts per CheckIntervalSeconds, however
// fast the frames come.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/net/http_request.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class LoginManager final : public SingleInstance<LoginManager> {
 public:
  static constexpr float CheckIntervalSeconds = 1.0f;
  static constexpr const char* NoConnectionText = "No connection to server!";

  void Start() override;

  // (Re)starts the staged progress.
  void InitiateLogin();
  // Nothing when the login is finished and `force` is false. Otherwise raises OnLoginSuccess
  // and, for a profile past its first-run stages (userStage above 1), marks the login
  // finished and closes the scene-transition overlay.
  void FinishLogin(bool force);

  std::string ServerURL;
  std::string checkURL = "Check.php";
  std::string checkURLResult = "a";
  int transactionTimeout = 15;
  bool connectionActive = true;
  // The staged progress has completed.
  bool loggedIn = false;
  float loginTimer = 0;
  float connectToServerTime = 2;
  float fetchProfileTime = 3.5f;
  float loadingTime = 5;
  // The login was finished for a user past the tutorial.
  bool finishedLogin = false;

  static inline Event<> OnLoginSuccess;

 private:
  Routine LoginRoutine();
  void StartCheck();
  void SetStatus(const std::string& text);
  RoutineHandle routine_;
  std::shared_ptr<HttpRequest> check_;
  std::string status_;
  float lastCheckAt_ = -CheckIntervalSeconds;
};

}  // namespace slamvik
