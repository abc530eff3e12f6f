#pragma once
// A settings-screen button that opens an authored web address.

#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class SettingsButtons final : public Component {
 public:
  bool Debugging = false;
  Ref<GameObject> IconButton;  // not used
  std::string IconURL;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Debugging", &SettingsButtons::Debugging},
                      JsonField{"IconURL", &SettingsButtons::IconURL}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"OnClick", &SettingsButtons::OnClick}}; }

  void Start() override;
  void OnClick();
};

// A flag object kept across scene loads; nothing reads the flag.
class AppStartChecker final : public Component {
 public:
  static inline Ref<AppStartChecker> Instance;
  bool isGameRestarted = true;

  void Awake() override;
  void SetIsGameRestarted(bool active) { isGameRestarted = active; }
};

}  // namespace slamvik
