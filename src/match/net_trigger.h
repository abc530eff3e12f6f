#pragma once
// One of a basket's two score triggers: reports the ball entering it to its basket. Leaving
// reports nothing.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class NetController;

class NetTrigger final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<NetController> netController;  // set by the basket when it starts (and by its builder)
};

}  // namespace slamvik
