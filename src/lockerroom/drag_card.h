#pragma once
// A card the user can drag (onto a team slot); a guided step that holds one shows a drag
// gesture. The drag itself comes with the locker room's screens.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class DragCard final : public Component {
 public:
  // The item card this card drags; may be empty.
  Ref<Component> card;
};

}  // namespace slamvik
