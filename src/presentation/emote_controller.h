#pragma once
// The emote exchange with the simulated opponent. So far only its panel switch; the exchange
// itself comes with the presentation work (a start is logged).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/profile/match_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class EmoteController final : public SingleInstance<EmoteController> {
 public:
  // After a basket of `inPlayTeam`'s basket (worth scorePoints, a dunk or not).
  void EmoteProcessStart(InPlayTeam inPlayTeam, int scorePoints, bool isItADunk);
  // Shows or hides the emote panel; nothing when there is none.
  void ActivateEmotePanel(bool active);

  Ref<GameObject> emotePanel;
};

}  // namespace slamvik
