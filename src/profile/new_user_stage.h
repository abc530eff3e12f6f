#pragma once
// The profile's first-run stage; the menu's stage controller moves it on.

namespace slamvik {

enum class NewUserStage {
  NewUser = -1,
  NewUserCreated = 0,
  UserInitialised = 1,
  TutorialCompleted = 2,
  FirstGameComplete = 3,
  StarterPackClaimed = 4,
  TeamMenuTutorialComplete = 5,
  RenamePlayer = 6,
  NewUserCompleted = 7,
};

}  // namespace slamvik
