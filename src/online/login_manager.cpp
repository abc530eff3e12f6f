/*
 * Runs the login as a routine that, once a frame, collects a finished server check, starts the
 * next one when due, advances loginTimer and picks the status text from it. The timer alone ends
 * the loop; control then passes to FBLogin, or straight to FinishLogin when there is none.
 */
#include "src/online/login_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "src/online/fb_login.h"
#include "src/online/game_server_data_provider.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage.h"
#include "src/shell/main_scene_loader.h"

namespace slamvik {

namespace {
// Without a profile the stage is 0, which the comparisons below treat as a user still in the
// first-run stages.
int UserStage() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->ProfileData ? holder->ProfileData->userProfile->userStage : 0;
}
}  // namespace

void LoginManager::Start() {
  GameServerDataProvider* provider = GameServerDataProvider::Current();
  ServerURL = provider ? provider->ServerURL() : GameServerDataProvider::DefaultServerURL();
  InitiateLogin();
}

void LoginManager::InitiateLogin() {
  // Two routines running at once would both advance loginTimer and halve the stages.
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(LoginRoutine());
}

void LoginManager::SetStatus(const std::string& text) {
  // Called every frame, so only a changed, non-empty text is logged.
  if (text != status_ && !text.empty()) Log::Info("Login: " + text);
  status_ = text;
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) overlay->SetStatusLabel(text);
}

void LoginManager::StartCheck() {
  lastCheckAt_ = Time::unscaledTime();
  HttpOptions options;
  options.timeoutSeconds = transactionTimeout;
  options.owner = this;
  check_ = Http::Get(ServerURL + checkURL, options);
}

// The three limits are points on one timer, not durations: 2.0, 3.3 and 5.2 give stages of 2.0,
// 1.3 and 1.9 seconds.
Routine LoginManager::LoginRoutine() {
  connectToServerTime = Random::Range(1.8f, 2.2f);
  fetchProfileTime = Random::Range(3.0f, 3.6f);
  loadingTime = Random::Range(4.9f, 5.5f);
  while (!loggedIn) {
    if (check_ && check_->done()) {
      // The body must match exactly, so a page served by something else in between does not count.
      // Until a check ends, the previous verdict holds.
      connectionActive = check_->succeeded() && check_->text() == checkURLResult;
      check_.reset();
    }
    if (!check_ && Time::unscaledTime() - lastCheckAt_ >= CheckIntervalSeconds) StartCheck();
    loginTimer += Time::unscaledDeltaTime();
    if (!connectionActive) {
      loginTimer = 0;
      SetStatus(NoConnectionText);
    } else if (loginTimer < connectToServerTime) {
      SetStatus("Connecting to server");
    } else if (loginTimer < fetchProfileTime) {
      SetStatus("Checking for user profile");
    } else if (loginTimer < loadingTime) {
      MainGameDataHolder* holder = MainGameDataHolder::Current();
      if (!holder || !holder->initialised)
        SetStatus("");
      else
        SetStatus(UserStage() > static_cast<int>(NewUserStage::UserInitialised) ? "Loading menu" : "Loading tutorial");
    } else {
      loggedIn = true;
      break;
    }
    co_await NextFrame{};
  }
  co_await NextFrame{};
  if (FBLogin* social = FBLogin::Current())
    social->Login();
  else
    FinishLogin(true);
}

void LoginManager::FinishLogin(bool force) {
  if (finishedLogin && !force) return;
  OnLoginSuccess.Raise();
  // An earlier stage leaves finishedLogin unset, so a later unforced call raises the event again.
  if (UserStage() > static_cast<int>(NewUserStage::UserInitialised)) {
    finishedLogin = true;
    if (MainSceneLoader::Current()) MainSceneLoader::Current()->CloseScenetransition();
  }
}

}  // namespace slamvik
