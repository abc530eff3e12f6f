/*
 * Carries a click on a court-look button to the static onLevelSelected event, with the button's
 * own look as the value. The click listener lives only while the component is enabled: OnEnable
 * connects it and OnDisable drops it, so hiding and showing a button does not pile up listeners.
 */
#include "src/competitions/level_select_button.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace slamvik {

const char* LevelSelectionName(LevelSelection selection) {
  switch (selection) {
    case LevelSelection::Beach:
      return "Beach";
    case LevelSelection::City:
      return "City";
    case LevelSelection::Forest:
      return "Forest";
    case LevelSelection::Street:
      return "Street";
    case LevelSelection::Green:
      return "Green";
    case LevelSelection::Tutorial:
      return "Tutorial";
  }
  // A value outside the enum still gives a printable text, so the log line in onClicked never gets
  // a null.
  return "?";
}

// Only logs; the listener itself is added in OnEnable.
void LevelSelectButton::Start() {
  Log::Debug(Debugging,
             Log::TimePrefix() + " LevelSelectButton Started, adding listener, name: " + gameObject().name());
}

void LevelSelectButton::OnEnable() {
  Log::Debug(Debugging, Log::TimePrefix() + " LevelSelectButton Enabled name: " + gameObject().name());
  if (auto* button = GetComponent<ui::Button>())
    click_ = ScopedConnection(button->onClick.AddListener([this] { onClicked(); }));
}

void LevelSelectButton::OnDisable() {
  Log::Debug(Debugging, Log::TimePrefix() + " LevelSelectButton Disabled name: " + gameObject().name());
  // The scoped connection owns the listener, so putting an empty one in its place disconnects it.
  click_ = {};
}

void LevelSelectButton::onClicked() {
  Log::Debug(Debugging, Log::TimePrefix() + " LevelSelectButton onClicked, name: " + gameObject().name() +
                            " calling onLevelSelected: " + LevelSelectionName(Level));
  if (onLevelSelected.count() > 0) onLevelSelected.Raise(Level);
}

}  // namespace slamvik
