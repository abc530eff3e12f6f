#pragma once
// Beside the shoot-out panel's animator: the panel's "Show" clip calls these by name at its
// refresh and end frames, and the panel listens to the two events.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGamePanelAnimator final : public Component {
 public:
  void Awake() override;

  void Anim_RefreshPanel() { RefreshPanel.Raise(); }
  void Anim_FinishedPanel() { PanelFinished.Raise(); }

  Event<> RefreshPanel;
  Event<> PanelFinished;
};

}  // namespace slamvik
