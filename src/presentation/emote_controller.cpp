#include "src/presentation/emote_controller.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void EmoteController::Awake() {
  if (!PublishInstance(Instance, this)) return;
}

void EmoteController::OnDestroy() { ClearInstance(Instance, this); }

void EmoteController::ActivateEmotePanel(bool active) {
  if (emotePanel) emotePanel->SetActive(active);
}

}  // namespace slamvik
