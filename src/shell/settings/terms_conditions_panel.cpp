/*
 * Opens the two authored links, and on acceptance stores 1 under AcceptedKey and hides the panel.
 */
#include "src/shell/settings/terms_conditions_panel.h"

#include "engine/core/log.h"
#include "engine/device/device_info.h"
#include "engine/storage/preference_store.h"

namespace slamvik {

void TermsConditionsPanel::TermsButton() { Device::OpenURL(termsURL); }
void TermsConditionsPanel::PrivacyPolicyButton() { Device::OpenURL(privacyURL); }

void TermsConditionsPanel::AcceptTermsAndConditions() {
  Preferences::SetInt(AcceptedKey, 1);
  if (GameObject* panel = contextPanel) panel->SetActive(false);
  // Read back from the store, so the log shows what it holds.
  Log::Info("****" + std::to_string(Preferences::GetInt(AcceptedKey)));
}

}  // namespace slamvik
