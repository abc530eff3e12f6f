/*
 * Turns a click on a login button into a call on the current FBLogin, and shows or hides the
 * button's object according to facebookLoggedIn. The three FBLogin events and each enabling repeat
 * the visibility check, so the state is read afresh and not cached here.
 */
#include "src/online/fb_button.h"

#include "src/online/fb_login.h"

namespace slamvik {

void FB_Button::Start() {
  if (ui::Button* button = btn) {
    Ref<FB_Button> self = this;
    button->onClick.AddListener([self] {
      if (FB_Button* b = self.get()) b->Clicked();
    });
  }
  Listen(FBLogin::OnFacebookLogin, [this] { UpdateVisibility(); });
  Listen(FBLogin::OnFacebookLogout, [this] { UpdateVisibility(); });
  Listen(FBLogin::OnFacebookInit, [this] { UpdateVisibility(); });
  UpdateVisibility();
}

void FB_Button::UpdateVisibility() {
  GameObject* shown = go;
  if (!shown) return;
  FBLogin* social = FBLogin::Current();
  if (!social) {
    shown->SetActive(false);
    return;
  }
  // A Guest button matches neither test, so with an FBLogin present its object keeps the active
  // state it had.
  if (btnType == static_cast<int>(ButtonType::Logout)) shown->SetActive(social->facebookLoggedIn);
  if (btnType == static_cast<int>(ButtonType::Facebook)) shown->SetActive(!social->facebookLoggedIn);
}

void FB_Button::Clicked() {
  FBLogin* social = FBLogin::Current();
  if (!social) return;
  switch (static_cast<ButtonType>(btnType)) {
    case ButtonType::Guest:
      social->GuestLogin();
      break;
    case ButtonType::Facebook:
      social->FacebookConnect();
      break;
    case ButtonType::Logout:
      social->FacebookDisconnect();
      break;
  }
}

}  // namespace slamvik
