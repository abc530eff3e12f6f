#pragma once
// The first-run stage controller, kept across scene loads; it stands with the profile so the
// match can read it and the menu's onboarding move it. So far it only carries the current
// stage, which the match reads to spare the first tutorial the away-time penalty; moving the
// stage on comes with the onboarding work.

#include "engine/core/component.h"
#include "src/profile/new_user_stage.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class NewUserStageController final : public SingleInstance<NewUserStageController> {
 public:
  void Awake() override;

  NewUserStage currentUserStage = NewUserStage::NewUser;
};

}  // namespace slamvik
