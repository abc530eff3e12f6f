#pragma once
// The first-run stage controller, kept across scene loads: the one owner of the profile's
// first-run stage. Applying a stage stores it in the profile, saves the record and announces
// it; the work that belongs to entering a stage (the new user's set-up, the tutorial match)
// comes with the onboarding.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/profile/new_user_stage.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class NewUserStageController final : public SingleInstance<NewUserStageController> {
 public:
  void Awake() override;

  // Nothing when the stage is already current. Otherwise it becomes current; a stage outside
  // NewUserCreated..NewUserCompleted stops there. The holder's new-user flag is set for every
  // stage but NewUserCompleted; the stage is written into the profile record, which is saved
  // (without announcing the profile), and OnUserStageUpdated is raised.
  void UpdateUserStage(NewUserStage userStage);

  NewUserStage currentUserStage = NewUserStage::NewUser;
  Event<NewUserStage> OnUserStageUpdated;
};

}  // namespace slamvik
