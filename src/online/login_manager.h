#pragma once
// The login screen's controller, as far as the profile and the shell use it: finishing the
// login. One per menu scene, published in LoginManager::Current().

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class LoginManager final : public SingleInstance<LoginManager> {
 public:
  // Nothing when the login is finished and `force` is false. Otherwise raises OnLoginSuccess
  // and, for a profile past its first-run stages (userStage above 1), marks the login
  // finished and closes the scene-transition overlay.
  void FinishLogin(bool force);

  bool loggedIn = false;

  static inline Event<> OnLoginSuccess;
};

}  // namespace slamvik
