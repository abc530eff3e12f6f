#pragma once
// A login button (content/UI/Login/LoginButtons): continue as guest, connect the social
// account, or disconnect it. A Facebook button shows exactly while the account is not
// connected, a Logout button exactly while it is; without an FBLogin every button hides.

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class FB_Button final : public Component {
 public:
  enum class ButtonType { Guest = 0, Facebook = 1, Logout = 2 };

  static constexpr auto JsonFields() { return std::tuple{JsonField{"btnType", &FB_Button::btnType}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"btn", &FB_Button::btn}, ui::LayoutRef{"go", &FB_Button::go}};
  }

  void Start() override;
  void OnEnable() override { UpdateVisibility(); }

  // A ButtonType value.
  int btnType = static_cast<int>(ButtonType::Guest);
  Ref<ui::Button> btn;
  // What shows or hides.
  Ref<GameObject> go;

 private:
  void Clicked();
  void UpdateVisibility();
};

}  // namespace slamvik
