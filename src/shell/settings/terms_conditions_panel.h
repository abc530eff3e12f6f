#pragma once
// The terms and privacy links of the settings screen and the terms' acceptance flag. The two
// addresses are settings of the layout.

#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class TermsConditionsPanel final : public Component {
 public:
  static constexpr const char* AcceptedKey = "TandC";

  Ref<GameObject> contextPanel;  // hidden on acceptance
  std::string termsURL = "https://slamvik.example/terms";
  std::string privacyURL = "https://slamvik.example/privacy";

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"termsURL", &TermsConditionsPanel::termsURL},
                      JsonField{"privacyURL", &TermsConditionsPanel::privacyURL}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"contextPanel", &TermsConditionsPanel::contextPanel}}; }
  static auto LayoutCalls() {
    using T = TermsConditionsPanel;
    return std::tuple{ui::LayoutCall{"TermsButton", &T::TermsButton},
                      ui::LayoutCall{"PrivacyPolicyButton", &T::PrivacyPolicyButton},
                      ui::LayoutCall{"AcceptTermsAndConditions", &T::AcceptTermsAndConditions}};
  }

  void TermsButton();
  void PrivacyPolicyButton();
  void AcceptTermsAndConditions();
};

}  // namespace slamvik
