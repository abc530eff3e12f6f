/*
 * Wires the popup up once in Start: the open button gets its listener and each volume slider is
 * tied to its audio channel. The haptics toggle and label are drawn from the Haptics state, not
 * from what the toggle reports.
 */
#include "src/shell/settings/settings_popup.h"

#include "engine/sdk/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_types.h"
#include "src/shell/audio_manager.h"
#include "src/shell/audio_output_channel.h"
#include "src/shell/taptic_manager.h"
#include "src/shell/ui/panel_opener.h"

namespace slamvik {

namespace {
void Attach(AudioOutputChannel* channel, ui::Slider* slider) {
  if (!channel || !slider) return;
  channel->Slider = slider;
  // Loaded before the listener is added, so the initial value does not come back through it as a
  // change.
  channel->LoadSliderValue();
  // The listener holds a Ref, not the raw pointer, so it does nothing once the channel is
  // destroyed.
  Ref<AudioOutputChannel> kept = channel;
  slider->onValueChanged.AddListener([kept](float value) {
    if (AudioOutputChannel* c = kept.get()) c->SetExposedParameter(value);
  });
}
}  // namespace

void SettingsPopup::Start() {
  if (!openButtonPath.empty())
    if (GameObject* found = ui::FindByPath(gameObject().transform().root()->gameObject(), openButtonPath))
      if (auto* button = found->GetComponent<ui::Button>()) {
        Ref<PanelOpener> opener = GetComponent<PanelOpener>();
        button->onClick.AddListener([opener] {
          if (PanelOpener* o = opener.get()) o->BTN_OpenPanel();
        });
      }
  if (AudioManager* audio = AudioManager::Current()) {
    Attach(audio->MusicChannel(), musicSlider.get());
    Attach(audio->SFXChannel(), sfxSlider.get());
    Attach(audio->CommentaryChannel(), commentarySlider.get());
  }
  ShowHaptics();
}

void SettingsPopup::HapticsChanged(bool on) {
  // VibrationOnOff takes no value, so it is called only when the wanted state differs from the
  // current one.
  if (on != Haptics::Current().enabled()) {
    if (TapticManager* taptic = TapticManager::Current()) taptic->VibrationOnOff();
  }
  ShowHaptics();
}

void SettingsPopup::ShowHaptics() {
  const bool on = Haptics::Current().enabled();
  if (ui::Toggle* toggle = hapticsToggle) toggle->SetIsOnWithoutNotify(on);
  if (ui::Text* label = hapticsLabel) label->SetText(on ? "ON" : "OFF");
}

}  // namespace slamvik
