#pragma once
// A menu panel telling its screen when it opens and when it closes: the menu switches a panel
// on before it shows it and off at the end of its hide. A panel going with its scene closes
// nothing.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/slamvik.h"

namespace slamvik {

class MenuPanelEvents final : public Component {
 public:
  void OnEnable() override { Opened.Raise(); }
  void OnDisable() override {
    if (!gameObject().isBeingDestroyed()) Closed.Raise();
  }

  Event<> Opened;
  Event<> Closed;
};

}  // namespace slamvik
