#pragma once
// The popup that asks for consent to targeted adverts before the first reward advert, where
// the country's rules need it. While it lives it gives the advert service the profile's
// consent status, the country's rule and itself as the popup to open. Layout
// content/UI/Popups/AdConsent:
//
//   AdConsent            PopupPanelController, AdConsentPopupController
//     Dim                the dimmed screen, hidden until asked
//       Frame/Title, Frame/Body
//       Frame/Accept     Button: Choose(true)
//       Frame/Decline    Button: Choose(false)

#include <tuple>

#include "engine/ui/layout_types.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class AdConsentPopupController final : public SingleInstance<AdConsentPopupController> {
 public:
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"popup", &AdConsentPopupController::popup}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Accept", &AdConsentPopupController::Accept},
                      ui::LayoutCall{"Decline", &AdConsentPopupController::Decline}};
  }

  void Awake() override;
  // Starts the advert service with the menu, so its first advert loads before it is wanted,
  // and lets each answer of the country look-up settle the consent when it need not be asked.
  void Start();
  void OnDestroy() override;

  void Show();
  void Accept() { Choose(true); }
  void Decline() { Choose(false); }
  // Keeps the choice (through the advert service, which tells the SDK) and closes.
  void Choose(bool given);
  bool Showing() const { return popup && popup->CurrentState(); }

  Ref<PopupPanelController> popup;
};

}  // namespace slamvik
