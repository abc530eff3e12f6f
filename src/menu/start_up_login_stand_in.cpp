#include "src/menu/start_up_login_stand_in.h"

#include "src/online/data_manager.h"
#include "src/online/login_manager.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void StartUpLoginStandIn::Start() { StartRoutine(AnswerLogin()); }

Routine StartUpLoginStandIn::AnswerLogin() {
  // The holder asks for the login one frame after the menu starts.
  co_await WaitForEndOfFrame{};
  co_await WaitForEndOfFrame{};
  DataManager::OnProfileReceived.Raise("");
  co_await WaitUntil{[] { return MainGameDataHolder::Current() && MainGameDataHolder::Current()->initialised; }};
  if (LoginManager* login = LoginManager::Current())
    login->FinishLogin(false);
  else
    LoginManager::OnLoginSuccess.Raise();
}

}  // namespace slamvik
