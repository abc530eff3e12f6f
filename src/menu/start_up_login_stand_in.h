#pragma once
// Until the game server's client and the login screen land, the menu's start-up login is
// answered here as a server would answer a device it holds no copy for: an empty profile
// text, then the login's success once the profile holder has finished its start-up.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class StartUpLoginStandIn final : public Component {
 public:
  void Start() override;

 private:
  Routine AnswerLogin();
};

}  // namespace slamvik
