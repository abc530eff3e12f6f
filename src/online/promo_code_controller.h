#pragma once
// The promo-code panel (content/UI/Popups/PromoCode), opened from the settings popup: the
// user types a code, the server answers with a bundle (granted by the game-data holder) or
// with "Invalid". Codes redeemed on this device are kept (in the preference store, under the
// digest of `usedCodesKey`, joined by ",") and are not sent again.

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/online/promo_bundle.h"
#include "src/shell/ui/panel_opener.h"
#include "src/slamvik.h"

namespace slamvik {

class PromoCodeController final : public Component {
 public:
  static constexpr const char* EnterCodeText = "enter code to redeem rewards!";
  static constexpr const char* AlreadyClaimedText = "Code Already Claimed!";
  static constexpr const char* InvalidCodeText = "Invalid Code!";

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"usedCodesKey", &PromoCodeController::usedCodesKey},
                      JsonField{"openButtonPath", &PromoCodeController::openButtonPath}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"panelOpener", &PromoCodeController::panelOpener},
                      ui::LayoutRef{"inputField", &PromoCodeController::inputField},
                      ui::LayoutRef{"statusLabel", &PromoCodeController::statusLabel}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Btn_SubmitCode", &PromoCodeController::Btn_SubmitCode},
                      ui::LayoutCall{"ShowPanel", &PromoCodeController::ShowPanel}};
  }

  // Loads the used codes and listens to the server's answers.
  void Awake() override;
  // Connects the opening button (`openButtonPath`, from the root of the screen placing it).
  void Start() override;

  // Opens the panel with its first status line.
  void ShowPanel();
  void Btn_SubmitCode();

  Ref<PanelOpener> panelOpener;
  Ref<ui::InputField> inputField;
  Ref<ui::Text> statusLabel;
  std::vector<std::string> usedCodes;
  std::string usedCodesKey = "usedCodes";
  std::string requestedCode;
  std::string openButtonPath;

 private:
  void Answered(const PromoBundle& bundle);
  void SetStatus(const std::string& text);
  void Play(const char* sound);
};

}  // namespace slamvik
