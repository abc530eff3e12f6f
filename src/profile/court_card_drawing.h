#pragma once
// The pre-match search and the rematch scene show the court on the court select's card, which
// stands in the competitions library above them: it sets this hook when it registers its
// layout types, and the scenes call it with the card's object. Unset, the card stays as laid.

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "src/profile/level.h"
#include "src/slamvik.h"

namespace slamvik {

// Draws `court` on the court card on `card`, unlocked.
inline std::function<void(GameObject& card, std::shared_ptr<Level> court)> DrawCourtCard;

}  // namespace slamvik
