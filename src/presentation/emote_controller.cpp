#include "src/presentation/emote_controller.h"

#include "engine/core/log.h"

namespace slamvik {

void EmoteController::EmoteProcessStart(InPlayTeam inPlayTeam, int scorePoints, bool isItADunk) {
  Log::Info(Log::Text("emote exchange after ", scorePoints, isItADunk ? " (dunk)" : "", " into basket ",
                      static_cast<int>(inPlayTeam), " not shown yet"));
}

void EmoteController::ActivateEmotePanel(bool active) {
  if (emotePanel) emotePanel->SetActive(active);
}

}  // namespace slamvik
