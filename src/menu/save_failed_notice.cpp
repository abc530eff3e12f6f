/*
 * Turns a reported save failure into a short message that closes by itself. The failure event
 * reaches the listener added in Awake, which fills the label, opens the popup and starts a
 * countdown routine. The countdown's end or a tap closes the popup.
 */
#include "src/menu/save_failed_notice.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/ui/ui_layout.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

SaveFailedNotice* SaveFailedNotice::Build() {
  if (HasCurrent()) return Current();
  GameObject* built = ui::UiLayout::Build(LayoutPath);
  SaveFailedNotice* notice = built ? built->GetComponent<SaveFailedNotice>() : nullptr;
  if (!notice) Log::Error("The notice of failed saves did not build; a failed save is only logged");
  return notice;
}

void SaveFailedNotice::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnSaveFailed, [this](const std::string& failure) { Show(failure); });
}

void SaveFailedNotice::Show(const std::string& failure) {
  // The report is "<full path>: <reason>"; the player needs the file's name, not the folder.
  std::string detail = failure;
  // Searching for colon plus space keeps a drive letter whole: "C:/data/profile.json: disk full"
  // splits at index 20 and becomes "profile.json: disk full".
  if (size_t colon = failure.find(": "); colon != std::string::npos)
    detail = std::filesystem::path(failure.substr(0, colon)).filename().string() + failure.substr(colon);
  if (detailLabel) detailLabel->SetText(Log::Cut(detail, MaxDetailLength));
  if (popup) popup->ShowPanel();
  // A second failure restarts the countdown; otherwise the first one would close the newer message
  // early.
  if (hiding_) StopRoutine(hiding_);
  hiding_ = StartRoutine(HideLater());
}

void SaveFailedNotice::Dismiss() {
  if (hiding_) StopRoutine(hiding_);
  if (popup) popup->SetPanelState(false);
}

Routine SaveFailedNotice::HideLater() {
  co_await WaitForSecondsRealtime{showSeconds};
  if (popup) popup->SetPanelState(false);
}

}  // namespace slamvik
