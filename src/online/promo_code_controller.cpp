/*
 * Handles the promo-code panel from typed code to server answer. Btn_SubmitCode remembers the code
 * and asks the server; the answer arrives later as an event and ends in Answered, which books the
 * remembered code as used. The used codes live in a list that Awake reads from the preference
 * store and Answered writes back.
 */
#include "src/online/promo_code_controller.h"

#include <algorithm>

#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "src/online/data_manager.h"
#include "src/profile/save_file_formats.h"
#include "src/shell/audio_manager.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

namespace {
// What the preference store gives for a key never stored.
constexpr const char* NeverStored = "New Player";
}  // namespace

void PromoCodeController::Awake() {
  std::string stored = Utility_PlayerPrefs::loadStringMD5(usedCodesKey);
  usedCodes.clear();
  // Without the check for the store's default text, "New Player" would be taken for a used code.
  if (!stored.empty() && stored != NeverStored)
    for (std::string& code : SaveFileFormats::Split(stored, ","))
      if (!code.empty()) usedCodes.push_back(std::move(code));
  Listen(DataManager::OnPromoBundleReceived, [this](const PromoBundle& bundle) { Answered(bundle); });
}

void PromoCodeController::Start() {
  if (openButtonPath.empty()) return;
  if (GameObject* found = ui::FindByPath(gameObject().transform().root()->gameObject(), openButtonPath))
    if (auto* button = found->GetComponent<ui::Button>()) {
      // The listener holds a Ref and checks it at each click, so a click does nothing once the
      // controller is gone.
      Ref<PromoCodeController> self = this;
      button->onClick.AddListener([self] {
        if (PromoCodeController* c = self.get()) c->ShowPanel();
      });
    }
}

void PromoCodeController::ShowPanel() {
  SetStatus(EnterCodeText);
  if (PanelOpener* opener = panelOpener) opener->BTN_OpenPanel();
}

void PromoCodeController::Btn_SubmitCode() {
  // A missing input field counts as an empty code, and nothing is sent.
  const std::string code = inputField ? inputField->text() : std::string();
  if (code.empty()) return;
  requestedCode = code;
  if (std::find(usedCodes.begin(), usedCodes.end(), code) != usedCodes.end()) {
    SetStatus(AlreadyClaimedText);
    Play("SoftErrorNoFunds");
    return;
  }
  DataManager::Current()->ClaimPromoBundle(code);
}

void PromoCodeController::Answered(const PromoBundle& bundle) {
  if (bundle.Invalid == 1) {
    SetStatus(InvalidCodeText);
    Play("SoftErrorNoFunds");
    // The panel stays open with the status shown, so the user can type another code; only a booked
    // code closes it.
    return;
  }
  // An answer nobody here asked for grants (the holder's part) but books no code.
  if (requestedCode.empty()) return;
  if (std::find(usedCodes.begin(), usedCodes.end(), requestedCode) == usedCodes.end())
    usedCodes.push_back(requestedCode);
  std::string joined;
  // The comma goes before each code but the first: "A" and "B" become "A,B", which Awake splits
  // again.
  for (const std::string& c : usedCodes) joined += (joined.empty() ? "" : ",") + c;
  Utility_PlayerPrefs::SaveStringMD5(usedCodesKey, joined);
  Preferences::Save();
  Play("SmallSuccess");
  if (PanelOpener* opener = panelOpener) opener->BTN_ClosePanel();
}

void PromoCodeController::SetStatus(const std::string& text) {
  if (ui::Text* label = statusLabel) label->SetText(text);
}

void PromoCodeController::Play(const char* sound) {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX(sound);
}

}  // namespace slamvik
